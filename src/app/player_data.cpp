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

constexpr char kOwedNote[] = "deletion_owed";

fs::path NotePath() { return engine::Runtime::DataFolder() / kOwedNote; }

bool DeletionOwed() {
  std::error_code ignored;
  return fs::exists(NotePath(), ignored);
}

// The stand-ins' files: the phone's ids and its list of pending notifications, the game service's
// scores and achievements, and crash reports already sent. The preferences stay, empty, and the
// note goes last.
constexpr std::string_view kKept[] = {
    platform::DesktopDeviceIds::kFileName, platform::DesktopNotifications::kFileName,
    platform::DesktopPlayGames::kFileName, platform::DesktopCrashSdk::kFolderName,
    engine::Preferences::kFileName,        kOwedNote};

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

// The reminders and the files; the preferences are the caller's.
bool ClearFiles(platform::ILocalNotifications& notifications) {
  notifications.CancelAll();
  const bool cancelled = notifications.Flush();
  return EmptyDataFolder() && cancelled;
}

bool RemoveNote() {
  std::error_code error;
  fs::remove(NotePath(), error);
  if (!error) error = support::SyncFolderOf(NotePath());
  if (error) engine::Console::LogError("Cannot remove the deletion note: " + error.message());
  return !error;
}

// The files alone, for when the services are not there to forget the player: emptied preferences
// written as `write_preferences` does.
void FinishFiles(platform::ILocalNotifications& notifications, bool (*write_preferences)()) {
  if (!DeletionOwed()) return;
  engine::Console::Log("Finishing the deletion of the player's data.");
  engine::Preferences::DeleteAll();
  const bool emptied = write_preferences();
  if (ClearFiles(notifications) && emptied) RemoveNote();
}

}  // namespace

bool OweDeletion() {
  const std::error_code error = support::WriteFileAtomically(NotePath(), "");
  if (!error) return true;
  engine::Console::LogError("Cannot note the deletion: " + error.message());
  // Its request is not sent, so a note that made it to the disk would wipe for nothing.
  RemoveNote();
  return false;
}

void CancelDeletion() { RemoveNote(); }

bool DeletePlayerData(platform::ILocalNotifications& notifications) {
  const bool forgotten = contracts::GameServices::DeleteDataFromDevice();
  const bool cleared = ClearFiles(notifications);
  return forgotten && cleared && RemoveNote();
}

void FinishOwedDeletion(platform::ILocalNotifications& notifications) {
  FinishFiles(notifications, engine::Preferences::Write);
}

void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications) {
  FinishFiles(notifications, engine::Preferences::Seal);
}

}  // namespace duovex::app
