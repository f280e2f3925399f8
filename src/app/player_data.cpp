#include "app/player_data.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/context_initializer.h"
#include "consent/deletion_mark.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/singleton.h"
#include "engine/io/preferences.h"
#include "online/user/user_service.h"
#include "persistence/player_prefs_adapter.h"
#include "platform/crash_reporting/desktop_crash_sdk.h"
#include "platform/device_ids/desktop_device_ids.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/play_games/desktop_play_games.h"
#include "support/files.h"
#include "support/held_folders.h"

namespace duovex::app {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

// The stand-ins' files: the phone's ids and its list of pending notifications, the game service's
// scores and achievements, and crash reports already sent. The preferences stay, empty, and the
// mark goes last.
const std::vector<std::string>& KeptNames() {
  static const std::vector<std::string> kept = {
      platform::DesktopDeviceIds::kFileName, platform::DesktopNotifications::kFileName,
      platform::DesktopPlayGames::kFileName, platform::DesktopCrashSdk::kFolderName,
      engine::Preferences::kFileName,        consent::DeletionMark::kFileName};
  return kept;
}

// A kept file's temporary may be in the middle of its write.
bool IsKept(const std::string& name) {
  return std::ranges::any_of(KeptNames(), [&](const std::string& kept) {
    return name == kept || fs::path(name) == support::TemporaryPathOf(kept);
  });
}

fs::path Folder() { return engine::Runtime::DataFolder(); }

// Goes on past a file that cannot be removed, so that as little as possible stays. Until the folder
// is synced a power cut could bring the removed files back.
Problems EmptyDataFolder(const fs::path& folder) {
  Problems problems;
  std::error_code error;
  std::vector<fs::path> found;
  for (const support::FolderEntry& entry : support::EntriesOf(folder, error)) {
    if (!IsKept(entry.name)) found.push_back(folder / entry.name);
  }
  if (error) return {"Cannot list the data folder: " + error.message()};
  for (const fs::path& path : found) {
    error = support::RemoveAll(path);
    if (error) problems.push_back("Cannot delete " + path.string() + ": " + error.message());
  }
  if (const auto failed = support::SyncFolderOf(folder / engine::Preferences::kFileName))
    problems.push_back("Cannot sync the data folder: " + failed.message());
  return problems;
}

// The services, when they run, the preferences and the reminders forget the player; at the quit
// nothing may be saved after it. In the session and at the start the files are written on their
// writers' threads, so that no frame waits for the disk; the wipe waits for them off the frame.
std::function<bool()> Forget(contracts::WipeMoment moment,
                             platform::ILocalNotifications& notifications) {
  using enum contracts::WipeMoment;
  std::function<bool()> written = [] { return true; };
  if (moment == InSession) {
    written = contracts::GameServices::DeleteDataFromDevice();
  } else if (moment == AtStart) {
    engine::Preferences::DeleteAll();
    written = [held = engine::Preferences::WriteInTheBackground()] { return !held.get(); };
  } else {
    engine::Preferences::DeleteAll();
    written = [held = engine::Preferences::Seal()] { return held; };
  }
  notifications.CancelAll();
  return [written, reminders = notifications.Written()] { return !reminders.get() && written(); };
}

// Once writes are stopped, no write that was waiting lands in the folder.
void StopWritesToDataFolder() { support::StopWritesBelow(Folder(), KeptNames()); }

std::string StoredPlayer() {
  return persistence::PlayerPrefsAdapter().GetString(online::UserService::kPersistencyUserIdKey);
}

support::JsonValue StoredRequest() {
  persistence::PlayerPrefsAdapter store;
  const auto request =
      consent::StoredDeletionRequest(store, StoredPlayer(), std::string(kApplicationId));
  return support::ParseJson(request.ToJson()).value_or(support::JsonValue::object());
}

struct Owned {
  std::shared_ptr<consent::PlayerDeletion> deletion;
};

}  // namespace

std::shared_ptr<consent::PlayerDeletion> PlayerDeletion(
    platform::ILocalNotifications& notifications) {
  auto& deletion = engine::Singleton<Owned>().deletion;
  if (!deletion) {
    deletion = std::make_shared<consent::PlayerDeletion>(
        engine::Setting("hosts.consent"), engine::Setting("secrets.consent"),
        contracts::DeviceWipe{
            .stored_player = StoredPlayer,
            .stored_request = StoredRequest,
            .stop_writes = StopWritesToDataFolder,
            .forget = [&notifications](auto moment) { return Forget(moment, notifications); },
            .clear = [] { return EmptyDataFolder(Folder()); }});
  }
  return deletion;
}

void SettleOwedDeletion(platform::ILocalNotifications& notifications, std::function<void()> then) {
  PlayerDeletion(notifications)->Settle(std::move(then));
}

void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications) {
  PlayerDeletion(notifications)->FinishAtQuit();
}

}  // namespace duovex::app
