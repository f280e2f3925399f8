#include "app/player_data.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "platform/crash_reporting/desktop_crash_sdk.h"
#include "platform/device_ids/desktop_device_ids.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/play_games/desktop_play_games.h"

namespace duovex::app {
namespace {

namespace fs = std::filesystem;

// The stand-ins' files: the phone's ids and its list of pending notifications, the game service's
// scores and achievements, and crash reports already sent. The preferences stay, empty and sealed.
constexpr std::string_view kKept[] = {
    platform::DesktopDeviceIds::kFileName, platform::DesktopNotifications::kFileName,
    platform::DesktopPlayGames::kFileName, platform::DesktopCrashSdk::kFolderName,
    engine::Preferences::kFileName};

std::vector<fs::path> PlayerFiles() {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(engine::Runtime::DataFolder(), error)) {
    if (std::ranges::count(kKept, entry.path().filename().string()) == 0)
      found.push_back(entry.path());
  }
  if (error) engine::Console::LogError("Cannot list the data folder: " + error.message());
  return found;
}

void EmptyDataFolder() {
  for (const fs::path& path : PlayerFiles()) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) engine::Console::LogError("Cannot delete " + path.string() + ": " + error.message());
  }
}

}  // namespace

void DeletePlayerData(platform::ILocalNotifications& notifications) {
  // What is on disk goes even when a service fails to forget.
  engine::RunGuarded(contracts::GameServices::DeleteDataFromDevice);
  notifications.CancelAll();
  EmptyDataFolder();
}

}  // namespace duovex::app
