/*
 * Builds the desktop's set of SDK objects in one call and hands them over as shared pointers to
 * their interfaces. Settings supply the Facebook values and the achievement list, and the engine's
 * data folder goes to the crash, device id and notification objects. Both are read during the
 * call, so the engine has to be running first.
 */
#include "app/stand_ins.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "platform/ad_sdk/desktop_ad_sdk.h"
#include "platform/android/desktop_android_runtime.h"
#include "platform/apps_flyer/desktop_apps_flyer.h"
#include "platform/crash_reporting/desktop_crash_sdk.h"
#include "platform/device_ids/desktop_device_ids.h"
#include "platform/facebook/desktop_facebook_sdk.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/play_games/desktop_play_games.h"
#include "platform/share/desktop_share_sheet.h"
#include "platform/skan/desktop_apple_skan.h"
#include "social/gpgs_ids.h"

namespace duovex::app {
namespace {

// Turns each configured threshold and id into an entry with a made-up title: a whole-number
// threshold of 500 becomes "Score 500 points".
std::vector<platform::DesktopPlayGames::Achievement> Achievements() {
  std::vector<platform::DesktopPlayGames::Achievement> achievements;
  // Binding to the member directly keeps a temporary returned by FromSettings alive for the whole
  // loop.
  for (const auto& [threshold, id] : social::GPGSIds::FromSettings().achievements) {
    achievements.push_back({id, "Score " + std::to_string(threshold) + " points"});
  }
  return achievements;
}

}  // namespace

StandIns StandIns::ForDesktop() {
  const auto& data_folder = engine::Runtime::DataFolder();
  StandIns sdks;
  sdks.ad_sdk = std::make_shared<platform::DesktopAdSdk>();
  sdks.android_runtime = std::make_shared<platform::DesktopAndroidRuntime>();
  sdks.apps_flyer = std::make_shared<platform::DesktopAppsFlyer>();
  sdks.crash_sdk = std::make_shared<platform::DesktopCrashSdk>(data_folder);
  // Held under its concrete type because one object fills two fields, device_ids and app_set_id,
  // whose interfaces differ.
  const auto device_ids = std::make_shared<platform::DesktopDeviceIds>(data_folder);
  sdks.device_ids = device_ids;
  sdks.app_set_id = device_ids;
  sdks.engine_analytics = std::make_shared<platform::DesktopEngineAnalytics>();
  sdks.facebook = std::make_shared<platform::DesktopFacebookSdk>(engine::Setting("facebook.appId"),
                                                                 engine::Setting("hosts.graph"));
  sdks.notifications = std::make_shared<platform::DesktopNotifications>(data_folder);
  sdks.play_games = std::make_shared<platform::DesktopPlayGames>(Achievements());
  sdks.share_sheet = std::make_shared<platform::DesktopShareSheet>();
  sdks.skan = std::make_shared<platform::DesktopAppleSkan>();
  return sdks;
}

}  // namespace duovex::app
