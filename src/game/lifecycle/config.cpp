/*
 * Makes the ad service follow the ADS_ENABLED setting. Initialize runs SetAdStatus once by hand
 * and hooks it to two signals, the ad SDK becoming ready and the setting changing, and Destroy
 * drops both hooks. SetAdStatus reads the setting afresh on each run, so repeated runs and their
 * order do no harm.
 */
#include "game/lifecycle/config.h"

#include <fmt/format.h>

#include "contracts/ads/iadvertising_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/inet_config.h"
#include "contracts/services/inotification.h"
#include "contracts/services/isettings.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "framework/events/ui_bridge.h"
#include "game/board/ad_objects.h"
#include "support/signal.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using contracts::SettingsType;

// Config has no instances, so its connections live in a singleton that Initialize and Destroy both
// reach.
struct AdListeners {
  support::Connections connections;
};

}  // namespace

bool Config::IsStarSystemEnabled() {
  return GameServices::GetGameConfig().GetInt("StarSystemEnabled") == 1;
}

void Config::Initialize() {
  GameServices::GetNetConfig().RefreshDatabase();
  support::Connections& listeners = engine::Singleton<AdListeners>().connections;
  listeners += GameServices::GetAdvertising().OnSdkInitialized().connect([](const auto&) {
    engine::Console::LogWarning("[Config] SdkInitialized");
    SetAdStatus();
  });
  listeners +=
      GameServices::GetSettings().AddSettingsListener(SettingsType::ADS_ENABLED, &SetAdStatus);
  // The listener reports changes, so the stored value has to be applied once here.
  SetAdStatus();
  GameServices::GetNotification().RegisterNotificationService();
}

void Config::Destroy() { engine::Singleton<AdListeners>().connections.Clear(); }

void Config::SetAdStatus() {
  const bool enabled = GameServices::GetSettings().GetSettingBool(SettingsType::ADS_ENABLED);
  engine::Console::Log(
      fmt::format("[SettingChange] Ads enabled status: {}", enabled ? "ACTIVE" : "PASSIVE"));
  contracts::IAdvertising& ads = GameServices::GetAdvertising();
  if (enabled) {
    ads.Enable();
    return;
  }
  // Before the SDK is up there is nothing to destroy; the SdkInitialized listener runs this method
  // again later.
  if (ads.IsInitialized()) {
    DestroyIfExists(ads.BannerAd());
    DestroyIfExists(ads.InterstitialAd());
    DestroyIfExists(ads.PrestitialAd());
  }
  framework::UIBridge::PublishEvent(framework::GameEvent::RemoveAd);
}

}  // namespace duovex::game
