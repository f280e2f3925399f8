#pragma once

#include <memory>

#include "platform/ad_sdk/inative_ad_sdk.h"
#include "platform/android/iandroid_runtime.h"
#include "platform/app_tracking/iapp_tracking_transparency_script.h"
#include "platform/apps_flyer/iapps_flyer.h"
#include "platform/crash_reporting/crash_sdk.h"
#include "platform/device_ids/idevice_ids.h"
#include "platform/engine_analytics/engine_analytics.h"
#include "platform/facebook/ifacebook_sdk.h"
#include "platform/notifications/local_notifications.h"
#include "platform/play_games/iplay_games.h"
#include "platform/share/ishare_sheet.h"
#include "platform/skan/iapple_skan.h"

namespace duovex::app {

// The phone's SDKs, as the services are handed them.
struct StandIns {
  // The desktop's stand-in for each. Needs a running engine.
  static StandIns ForDesktop();

  std::shared_ptr<platform::INativeAdSdk> ad_sdk;
  // Asked by the framework's application information and storage queries.
  std::shared_ptr<platform::IAndroidRuntime> android_runtime;
  std::shared_ptr<platform::IAppSetIdPlugin> app_set_id;
  // Empty, since the desktop has no tracking prompt.
  platform::AppTrackingScriptFactory app_tracking_script;
  std::shared_ptr<platform::IAppsFlyer> apps_flyer;
  std::shared_ptr<platform::ICrashSdk> crash_sdk;
  std::shared_ptr<platform::IDeviceIds> device_ids;
  std::shared_ptr<platform::IEngineAnalytics> engine_analytics;
  std::shared_ptr<platform::IFacebookSdk> facebook;
  std::shared_ptr<platform::ILocalNotifications> notifications;
  std::shared_ptr<platform::IPlayGames> play_games;
  std::shared_ptr<platform::IShareSheet> share_sheet;
  std::shared_ptr<platform::IAppleSkan> skan;
};

}  // namespace duovex::app
