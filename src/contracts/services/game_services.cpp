/*
 * Finds services in the single ServiceLocator by their interface type and keeps no reference
 * itself, so each getter asks the registry anew. Deleting the player's data runs through several
 * of these services, then the store and the engine's preferences, and hands the final wait to the
 * caller.
 */
#include "contracts/services/game_services.h"

#include "contracts/ads/iad_manager.h"
#include "contracts/ads/iadvertising_service.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/iattribution_service.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/online/iab_test_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/ichallenge.h"
#include "contracts/services/ientry_interstitials.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/igame_screen_data.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/ilocalization.h"
#include "contracts/services/inet_config.h"
#include "contracts/services/inotification.h"
#include "contracts/services/ipiece_trash.h"
#include "contracts/services/isettings.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "contracts/social/igame_service.h"
#include "engine/core/console.h"
#include "engine/io/preferences.h"
#include "framework/services/service_locator.h"

namespace duovex::contracts {
namespace {

template <class Key>
Key& Get() {
  return framework::ServiceLocator::Instance().GetService<Key>();
}

// Asks without the throw that Get() gives for a service that is not registered.
template <class Key>
bool Has() {
  return framework::ServiceLocator::Instance().HasService<Key>();
}

}  // namespace

// The class's header only declares the interfaces, so a caller that uses a result needs that
// interface's own header as well.
IPersistencyService& GameServices::GetDB() { return Get<IPersistencyService>(); }
IGameConfig& GameServices::GetGameConfig() { return Get<IGameConfig>(); }
INetConfig& GameServices::GetNetConfig() { return Get<INetConfig>(); }
IABTestService& GameServices::GetABTest() { return Get<IABTestService>(); }
INotification& GameServices::GetNotification() { return Get<INotification>(); }
IGameService& GameServices::GetGameService() { return Get<IGameService>(); }
IAnalyticsService& GameServices::GetAnalytics() { return Get<IAnalyticsService>(); }
ISettings& GameServices::GetSettings() { return Get<ISettings>(); }
IAudio& GameServices::GetAudio() { return Get<IAudio>(); }
ILocalization& GameServices::GetLocalization() { return Get<ILocalization>(); }
IThemeService& GameServices::GetThemeService() { return Get<IThemeService>(); }
IGameSetting& GameServices::GetGameSettings() { return Get<IGameSetting>(); }
IChallenge& GameServices::GetChallenge() { return Get<IChallenge>(); }
IHighScore& GameServices::GetHighScore() { return Get<IHighScore>(); }
IStar& GameServices::GetStarService() { return Get<IStar>(); }
IAdvertisingService& GameServices::GetAdvertising() { return Get<IAdvertisingService>(); }
IAdManager& GameServices::GetAdManager() { return Get<IAdManager>(); }
IUserService& GameServices::GetUserService() { return Get<IUserService>(); }
IPieceTrash& GameServices::GetPieceTrashService() { return Get<IPieceTrash>(); }
IGameScreenData& GameServices::GetGameScreenDataProvider() { return Get<IGameScreenData>(); }
IComplianceService& GameServices::GetComplianceServiceService() {
  return Get<IComplianceService>();
}
IZelvoAttributionService& GameServices::GetZelvoAttributionService() {
  return Get<IZelvoAttributionService>();
}
IAttributionService& GameServices::GetAttributionService() { return Get<IAttributionService>(); }
IEntryInterstitials& GameServices::GetEntryInterstitialsService() {
  return Get<IEntryInterstitials>();
}

// For callers that may run before the service is registered, as the deletion below does.
bool GameServices::HasGameConfig() { return Has<IGameConfig>(); }
bool GameServices::HasAnalytics() { return Has<IAnalyticsService>(); }
bool GameServices::HasThemeService() { return Has<IThemeService>(); }
bool GameServices::HasStarService() { return Has<IStar>(); }

std::function<bool()> GameServices::DeleteDataFromDevice() {
  // Stays false once a step has failed: &= still runs every later step, but none can turn the
  // result back to true.
  bool forgotten = true;
  // One service failing to forget stops none of the others.
  const auto forget = [&forgotten](auto step) { forgotten &= engine::RunGuarded(step); };
  // Asked for with no Has() test, as is the store below, so a missing one throws inside its guard
  // and counts as a failed step. A missing game config or notification service is simply skipped
  // and counts as done.
  forget([] { GetAnalytics().DestroyAnalyticsData(); });
  // The age gate can ask for this before the game's services exist.
  forget([] {
    if (HasGameConfig()) GetGameConfig().OnPlayerDataDeleted();
  });
  forget([] {
    if (Has<INotification>()) GetNotification().OnPlayerDataDeleted();
  });
  // Comes after the services' steps, so that whatever they wrote to the store while forgetting is
  // wiped too.
  forget([] { GetDB().DeleteAll(); });
  // Outside the guarded steps, so it runs whatever their outcome, and before the seal, so that the
  // emptied preferences are what gets written.
  engine::Preferences::DeleteAll();
  // The quit that follows would save the running game again, and late replies their results.
  return [written = engine::Preferences::SealInTheBackground(), forgotten] {
    // get() waits for the write and gives something that tests true on failure. It must stay on
    // the left: with the operands swapped, a failed step would make && skip the wait. A good write
    // after a failed step still gives false.
    return !written.get() && forgotten;
  };
}

// References that the getters gave out earlier dangle after this.
void GameServices::Destroy() { framework::ServiceLocator::Instance().Destroy(); }

}  // namespace duovex::contracts
