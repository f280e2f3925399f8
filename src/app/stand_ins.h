#pragma once

#include <memory>

#include "platform/ad_sdk/inative_ad_sdk.h"
#include "platform/crash_reporting/crash_sdk.h"
#include "platform/notifications/local_notifications.h"
#include "platform/share/ishare_sheet.h"

namespace duovex::app {

// The phone's SDKs, as the services are handed them.
struct StandIns {
  // The desktop's stand-in for each. Needs a running engine.
  static StandIns ForDesktop();

  std::shared_ptr<platform::INativeAdSdk> ad_sdk;
  std::shared_ptr<platform::ICrashSdk> crash_sdk;
  std::shared_ptr<platform::ILocalNotifications> notifications;
  std::shared_ptr<platform::IShareSheet> share_sheet;
};

}  // namespace duovex::app
