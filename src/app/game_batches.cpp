/*
 * Loads the game's own services into the ServiceLocator in two batches, then has the game
 * configuration fetch its persisted A/B test values. Facebook has a batch to itself, and the game
 * goes on with a warning if it does not come up. The rest are put together by GameBatch in a fixed
 * order. Application calls LoadGameServices when the framework has finished its start, and marks
 * the services ready as soon as it returns.
 */
#include "app/game_batches.h"

#include <utility>

#include "ads/service/ad_manager.h"
#include "ads/service/advertising_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/settings.h"
#include "framework/services/service_locator.h"
#include "online/parent/nxid_service.h"
#include "online/sanctions/ofac_integration_service.h"
#include "services/audio/audio_provider.h"
#include "services/config/game_config_provider.h"
#include "services/config/net_config_provider.h"
#include "services/crash/crash_reporter_service.h"
#include "services/entry/entry_interstitials_provider.h"
#include "services/localization/localization_provider.h"
#include "services/notifications/notification_provider.h"
#include "services/progress/challenge_provider.h"
#include "services/progress/game_setting_provider.h"
#include "services/progress/hs_provider.h"
#include "services/progress/piece_trash_provider.h"
#include "services/progress/star_provider.h"
#include "services/screen_stack/game_screen_data_provider.h"
#include "services/settings/settings_provider.h"
#include "services/theme/theme_service_provider.h"
#include "social/facebook/facebook_service.h"
#include "social/google_play_services_provider.h"

namespace duovex::app {
namespace {

using namespace contracts;
using framework::ServiceBatch;
using framework::ServiceLocator;

void LoadFacebook(const Wiring& wiring) {
  ServiceBatch batch;
  wiring.Add<IFacebookService, social::FacebookService>(batch, wiring.sdks.facebook);
  ServiceLocator::Instance().LoadServices(std::move(batch));

  // The batch has been moved away, so the locator is asked whether the service came up. Initialize
  // is a step of its own, taken only when there is a service to take it.
  if (auto* facebook = ServiceLocator::Instance().FindService<IFacebookService>()) {
    engine::RunGuarded([facebook] { facebook->Initialize(); });
  } else {
    engine::Console::LogWarning("[GameServices] Going on without the Facebook service.");
  }
}

// The order matters: several services read the settings as they start, and the entry interstitials
// may show an ad.
ServiceBatch GameBatch(const Wiring& wiring) {
  ServiceBatch batch;
  // First in the batch, ahead of the services whose start it may have to report on.
  wiring.Add<ICrashReporterService, services::CrashReporterService>(batch, wiring.sdks.crash_sdk);
  wiring.Add<ISettings, services::SettingsProvider>(batch);
  wiring.Add<IChallenge, services::ChallengeProvider>(batch);
  wiring.Add<IGameSetting, services::GameSettingProvider>(batch);
  wiring.Add<IAudio, services::AudioProvider>(batch);
  wiring.Add<IThemeService, services::ThemeServiceProvider>(batch);
  wiring.Add<ILocalization, services::LocalizationProvider>(batch);
  wiring.Add<IHighScore, services::HSProvider>(batch);
  // The ids are read from the settings while the batch is being built, before any service in it is
  // loaded.
  wiring.Add<IGameService, social::GooglePlayServicesProvider>(batch, wiring.sdks.play_games,
                                                               social::GPGSIds::FromSettings());
  wiring.Add<IStar, services::StarProvider>(batch);
  wiring.Add<INXIDService, online::NXIDService>(batch);
  wiring.Add<IAdvertisingService, ads::service::AdvertisingService>(batch, wiring.sdks.ad_sdk);
  wiring.Add<IAdManager, ads::service::AdManager>(batch);
  wiring.Add<IPieceTrash, services::PieceTrashProvider>(batch);
  wiring.Add<IGameConfig, services::GameConfigProvider>(batch);
  // A wipe calls CancelAll on this same notifications object, so reminders scheduled there through
  // the service go with the player's data.
  wiring.Add<INotification, services::NotificationProvider>(batch, wiring.sdks.notifications);
  // The slash before the file name is added here, so hosts.content must not end in one, or the
  // address would have two in a row.
  wiring.Add<INetConfig, services::NetConfigProvider>(
      batch, /*connect_on_start=*/false, engine::Setting("hosts.content") + "/Duovex-cfg.json");
  wiring.Add<IGameScreenData, services::GameScreenDataProvider>(batch);
  wiring.Add<IOFACIntegrationService, online::OFACIntegrationService>(batch);
  wiring.Add<IEntryInterstitials, services::EntryInterstitialsProvider>(batch);
  return batch;
}

}  // namespace

void LoadGameServices(const Wiring& wiring) {
  LoadFacebook(wiring);
  // The second batch is built only after LoadFacebook has returned, so Facebook has had its
  // Initialize call, or its warning, before any of these services is created.
  ServiceLocator::Instance().LoadServices(GameBatch(wiring));
  // Has to follow the load above, because the game configuration it asks for is one of the
  // services in that batch.
  GameServices::GetGameConfig().GetPersistedABTestValues();
}

}  // namespace duovex::app
