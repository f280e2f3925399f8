#include "app/player_data.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/deletion_mark.h"
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/offstage.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/singleton.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "framework/json/json_fields.h"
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
using consent::DeletionAnswer;
using Problems = std::vector<std::string>;

// The stand-ins' files: the phone's ids and its list of pending notifications, the game service's
// scores and achievements, and crash reports already sent. The preferences stay, empty, and the
// mark goes last.
const std::vector<std::string>& KeptNames() {
  static const std::vector<std::string> kept = {
      platform::DesktopDeviceIds::kFileName, platform::DesktopNotifications::kFileName,
      platform::DesktopPlayGames::kFileName, platform::DesktopCrashSdk::kFolderName,
      engine::Preferences::kFileName,        DeletionMark::kFileName};
  return kept;
}

// This run's mark, and the client that asks the server again at the start.
struct Owed {
  bool settled = false;
  std::optional<DeletionMark> mark;
  std::optional<consent::KelvraGamesComplianceRestAdapter> server;
};

Owed& TheOwed() { return engine::Singleton<Owed>(); }

fs::path Folder() { return engine::Runtime::DataFolder(); }

template <class Result>
void OffMain(std::function<Result()> work, std::function<void(Result)> done) {
  engine::Offstage::Run<Result>([work = std::move(work)](const std::stop_token&) { return work(); },
                                std::move(done));
}

void Log(const Problems& problems) {
  for (const std::string& problem : problems) engine::Console::LogError(problem);
}

// Goes on past a file that cannot be removed, so that as little as possible stays. Until the folder
// is synced a power cut could bring the removed files back.
Problems EmptyDataFolder(const fs::path& folder) {
  Problems problems;
  std::error_code error;
  std::vector<fs::path> found;
  for (const support::FolderEntry& entry : support::EntriesOf(folder, error)) {
    if (std::ranges::count(KeptNames(), entry.name) == 0) found.push_back(folder / entry.name);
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

// Off the main thread. Once the folder is closed no write that was waiting lands in it; the mark
// goes only when everything else held.
Problems WipeFiles(const fs::path& folder, bool held_so_far) {
  support::CloseFolder(folder, KeptNames());
  Problems problems = EmptyDataFolder(folder);
  if (held_so_far && problems.empty()) {
    if (const auto error = RemoveDeletionMark(folder))
      problems.push_back("Cannot remove the deletion mark: " + error.message());
  } else if (problems.empty()) {
    problems.push_back("The player's data is not all forgotten yet.");
  }
  return problems;
}

bool ClearReminders(platform::ILocalNotifications& notifications) {
  notifications.CancelAll();
  return notifications.Flush();
}

// A mark of another player than the one on the device is one whose wipe held already.
bool IsStale(const DeletionMark& mark) {
  const std::string stored =
      persistence::PlayerPrefsAdapter().GetString(online::UserService::kPersistencyUserIdKey);
  return !stored.empty() && stored != mark.user_id;
}

void Confirm(std::function<void()> then) {
  if (!TheOwed().mark) return then();
  DeletionMark mark = *TheOwed().mark;
  mark.confirmed = true;
  TheOwed().mark = mark;
  OffMain<std::error_code>(
      [mark, folder = Folder()] { return WriteDeletionMark(folder, mark); },
      [then = std::move(then)](std::error_code error) {
        // The server forgets the player either way, and says so when asked.
        if (error)
          engine::Console::LogError("Cannot mark the deletion as confirmed: " + error.message());
        then();
      });
}

// The start's wipe, which the new install's files follow.
void WipeAtStart(platform::ILocalNotifications& notifications, std::function<void()> then) {
  engine::Console::Log("Finishing the deletion of the player's data.");
  engine::Preferences::DeleteAll();
  const bool held = engine::Preferences::Write() && ClearReminders(notifications);
  OffMain<Problems>([folder = Folder(), held] { return WipeFiles(folder, held); },
                    [then = std::move(then)](const Problems& problems) {
                      Log(problems);
                      support::ReopenFolders();
                      engine::Http::EndHold();
                      TheOwed().mark.reset();
                      then();
                    });
}

void OnResendAnswer(DeletionAnswer answer, platform::ILocalNotifications& notifications,
                    std::function<void()> then) {
  if (answer == DeletionAnswer::Deleted) {
    return Confirm([&notifications, then] { WipeAtStart(notifications, then); });
  }
  if (answer == DeletionAnswer::Refused) {
    engine::Console::Log("The server turned the deletion down; the player stays.");
    CancelDeletion();
    engine::Http::EndHold();
  } else {
    engine::Console::LogError(
        "The server did not answer the deletion; nothing goes out meanwhile.");
  }
  then();
}

// Freshly signed, as the server turns down a request it has seen.
void AskAgain(platform::ILocalNotifications& notifications, std::function<void()> then) {
  consent::DeletePersonalDataRequestRequest request;
  const std::int64_t now = request.request_timestamp;
  framework::FromJsonValue(TheOwed().mark->request, request);
  request.request_timestamp = now;
  auto& server = TheOwed().server.emplace(engine::Setting("hosts.consent"),
                                          engine::Setting("secrets.consent"));
  engine::Http::HoldAllBut(server.DeletionUrl());
  server.PostDeletion(request, [&notifications, then](DeletionAnswer answer) {
    OnResendAnswer(answer, notifications, then);
  });
}

}  // namespace

void OweDeletion(const support::JsonValue& request, Done done) {
  const DeletionMark mark{request.value("userId", ""), false, request};
  TheOwed().mark = mark;
  OffMain<std::error_code>(
      [mark, folder = Folder()] { return WriteDeletionMark(folder, mark); },
      [done = std::move(done)](std::error_code error) {
        if (error) {
          engine::Console::LogError("Cannot note the deletion: " + error.message());
          // Its request is not sent, so a mark that made it to the disk
          // would ask for nothing.
          CancelDeletion();
        }
        done(!error);
      });
}

void CancelDeletion() {
  TheOwed().mark.reset();
  OffMain<std::error_code>(
      [folder = Folder()] { return RemoveDeletionMark(folder); },
      [](std::error_code error) {
        if (error) engine::Console::LogError("Cannot remove the deletion mark: " + error.message());
      });
}

void DeletePlayerData(platform::ILocalNotifications& notifications, Done done) {
  Confirm([&notifications, done = std::move(done)] {
    const bool forgotten = contracts::GameServices::DeleteDataFromDevice();
    const bool held = ClearReminders(notifications) && forgotten;
    OffMain<Problems>([folder = Folder(), held] { return WipeFiles(folder, held); },
                      [held, done](const Problems& problems) {
                        Log(problems);
                        if (held && problems.empty()) TheOwed().mark.reset();
                        done(held && problems.empty());
                      });
  });
}

void SettleOwedDeletion(platform::ILocalNotifications& notifications, std::function<void()> then) {
  if (std::exchange(TheOwed().settled, true)) return then();
  // A run begins with the folder open, whatever an earlier one in this process closed.
  support::ReopenFolders();
  const MarkRead read = ReadDeletionMark(Folder());
  if (!read.damage.empty())
    engine::Console::LogError(std::string("The deletion mark is ") + read.damage + ".");
  if (!read.mark) return then();
  if (IsStale(*read.mark)) {
    engine::Console::Log("An old deletion mark, whose wipe held, is removed.");
    CancelDeletion();
    return then();
  }
  TheOwed().mark = read.mark;
  if (read.mark->confirmed) return WipeAtStart(notifications, std::move(then));
  AskAgain(notifications, std::move(then));
}

void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications) {
  if (!TheOwed().mark) TheOwed().mark = ReadDeletionMark(Folder()).mark;
  const auto& mark = TheOwed().mark;
  if (!mark || !mark->confirmed || IsStale(*mark)) return;
  engine::Console::Log("Finishing the deletion of the player's data.");
  engine::Preferences::DeleteAll();
  const bool held = engine::Preferences::Seal() && ClearReminders(notifications);
  Log(WipeFiles(Folder(), held));
}

}  // namespace duovex::app
