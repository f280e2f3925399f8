#include "app/stand_ins.h"

#include "engine/core/runtime.h"
#include "platform/ad_sdk/desktop_ad_sdk.h"
#include "platform/crash_reporting/desktop_crash_sdk.h"
#include "platform/device_ids/desktop_device_ids.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/share/desktop_share_sheet.h"

namespace duovex::app {

StandIns StandIns::ForDesktop() {
  const auto& data_folder = engine::Runtime::DataFolder();
  StandIns sdks;
  sdks.ad_sdk = std::make_shared<platform::DesktopAdSdk>();
  sdks.crash_sdk = std::make_shared<platform::DesktopCrashSdk>(data_folder);
  const auto device_ids = std::make_shared<platform::DesktopDeviceIds>(data_folder);
  sdks.device_ids = device_ids;
  sdks.app_set_id = device_ids;
  sdks.engine_analytics = std::make_shared<platform::DesktopEngineAnalytics>();
  sdks.notifications = std::make_shared<platform::DesktopNotifications>(data_folder);
  sdks.share_sheet = std::make_shared<platform::DesktopShareSheet>();
  return sdks;
}

}  // namespace duovex::app
