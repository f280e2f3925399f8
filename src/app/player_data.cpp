#include "app/player_data.h"

#include <algorithm>
#include <filesystem>
#include <optional>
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
#include "support/files.h"

namespace duovex::app {
namespace {

namespace fs = std::filesystem;

// The stand-ins' files: the phone's ids and its list of pending notifications, the game service's
// scores and achievements, and crash reports already sent. The preferences stay, empty and sealed.
constexpr std::string_view kKept[] = {
    platform::DesktopDeviceIds::kFileName, platform::DesktopNotifications::kFileName,
    platform::DesktopPlayGames::kFileName, platform::DesktopCrashSdk::kFolderName,
    engine::Preferences::kFileName};

// Nothing when the folder cannot be listed.
std::optional<std::vector<fs::path>> PlayerFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (std::ranges::count(kKept, entry.path().filename().string()) == 0)
      found.push_back(entry.path());
  }
  if (!error) return found;
  engine::Console::LogError("Cannot list the data folder: " + error.message());
  return std::nullopt;
}

// Goes on past a file that cannot be removed, so that as little as possible stays.
bool EmptyDataFolder() {
  const fs::path folder = engine::Runtime::DataFolder();
  const auto files = PlayerFiles(folder);
  bool emptied = files.has_value();
  for (const fs::path& path : files.value_or(std::vector<fs::path>{})) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) engine::Console::LogError("Cannot delete " + path.string() + ": " + error.message());
    emptied &= !error;
  }
  // Until then a power cut could bring the removed files back.
  if (const auto error = support::SyncFolderOf(folder / engine::Preferences::kFileName)) {
    engine::Console::LogError("Cannot sync the data folder: " + error.message());
    emptied = false;
  }
  return emptied;
}

}  // namespace

bool DeletePlayerData(platform::ILocalNotifications& notifications) {
  const bool forgotten = contracts::GameServices::DeleteDataFromDevice();
  notifications.CancelAll();
  const bool cancelled = notifications.Flush();
  const bool emptied = EmptyDataFolder();
  return forgotten && cancelled && emptied;
}

}  // namespace duovex::app
