#pragma once

#include <memory>

#include "platform/ad_sdk/inative_ad_sdk.h"
#include "platform/app_tracking/iapp_tracking_transparency_script.h"
#include "platform/crash_reporting/crash_sdk.h"
#include "platform/device_ids/idevice_ids.h"
#include "platform/engine_analytics/engine_analytics.h"
#include "platform/notifications/local_notifications.h"
#include "platform/share/ishare_sheet.h"

namespace duovex::app {

// The phone's SDKs, as the services are handed them.
struct StandIns {
  // The desktop's stand-in for each. Needs a running engine.
  static StandIns ForDesktop();

  std::shared_ptr<platform::INativeAdSdk> ad_sdk;
  std::shared_ptr<platform::IAppSetIdPlugin> app_set_id;
  // Empty, since the desktop has no tracking prompt.
  platform::AppTrackingScriptFactory app_tracking_script;
  std::shared_ptr<platform::ICrashSdk> crash_sdk;
  std::shared_ptr<platform::IDeviceIds> device_ids;
  std::shared_ptr<platform::IEngineAnalytics> engine_analytics;
  std::shared_ptr<platform::ILocalNotifications> notifications;
  std::shared_ptr<platform::IShareSheet> share_sheet;
};

}  // namespace duovex::app
