#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/play.h"
#include "support/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/other_account.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace duovex::app {
namespace {

namespace fs = std::filesystem;

struct Refusal {
  const char* name;
  // Makes the fault in a player's folders, and gives what the player is told of it.
  std::function<std::string(const fs::path& config, const fs::path& data)> make;
};

void WriteSettings(const fs::path& config, const std::string& text) {
  fs::create_directories(config);
  ASSERT_FALSE(support::WriteFileAtomically(config / "settings.json", text));
}

// Lowers the limit on open files while it lives, to `room` more than are open now.
class FileLimit {
 public:
  explicit FileLimit(rlim_t room) {
    getrlimit(RLIMIT_NOFILE, &before_);
    rlim_t open = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++open;
    const rlimit lowered{open + room, before_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~FileLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
  FileLimit(const FileLimit&) = delete;
  FileLimit& operator=(const FileLimit&) = delete;

 private:
  rlimit before_{};
};

// A player who started the game from the desktop sees no terminal: whatever keeps the game from
// starting is told in its box as well as in the log, and the game ends as a failure.
TEST(StartRefusals, AreToldInTheBoxAndEndTheGameAsAFailure) {
  int other_instance = -1;
  std::optional<FileLimit> limit;
  const Refusal refusals[] = {
      {"a malformed settings file",
       [](const fs::path& config, const fs::path&) {
         WriteSettings(config, "{");
         return "The settings file " + (config / "settings.json").string() + " is unusable";
       }},
      {"a host with a user",
       [](const fs::path& config, const fs::path&) {
         WriteSettings(config, R"({"hosts": {"crm": "http://player:pw@127.0.0.1:1"}})");
         return std::string("hosts.crm has a user");
       }},
      {"a data folder that others can move",
       [](const fs::path&, const fs::path& data) {
         fs::create_directories(data);
         fs::permissions(data.parent_path(), fs::perms::all);
         return "The data folder " + data.string() + " cannot be used";
       }},
      {"a file in the data folder's place",
       [](const fs::path&, const fs::path& data) {
         fs::create_directories(data.parent_path());
         EXPECT_FALSE(support::WriteFileAtomically(data, ""));
         return "The data folder " + data.string() + " cannot be used: it is not a folder";
       }},
      {"another instance",
       [&other_instance](const fs::path&, const fs::path& data) {
         fs::create_directories(data);
         // As another instance holds it.
         other_instance = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         EXPECT_EQ(flock(other_instance, LOCK_EX | LOCK_NB), 0);
         return "Another instance is already using " + data.string();
       }},
      {"too few files that may be opened",
       [&limit](const fs::path&, const fs::path&) {
         // As `prlimit --nofile=10:10` leaves the game.
         limit.emplace(7);
         return std::string("more files at once and needs 64. Raise the limit on open files");
       }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const test::TempFolder home;
    const test::ScopedVariable data_home("XDG_DATA_HOME", home.Path() / "data");
    const test::ScopedVariable config_home("XDG_CONFIG_HOME", home.Path() / "config");
    const test::ScopedVariable cache_home("XDG_CACHE_HOME", home.Path() / "cache");
    // Should the start go on, it ends for want of a display rather than open a window.
    const test::ScopedVariable display("DISPLAY", "");
    const test::ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const std::string told =
        refusal.make(home.Path() / "config/duovex", home.Path() / "data/duovex");

    const test::LogCapture log;
    std::vector<std::string> shown;
    EXPECT_EQ(Play([&shown](const std::string& message) { shown.push_back(message); }),
              EXIT_FAILURE);
    EXPECT_THAT(shown,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("Duovex cannot start: "),
                                                    testing::HasSubstr(told))));
    EXPECT_TRUE(log.Contains(told));
    if (other_instance >= 0) close(std::exchange(other_instance, -1));
    limit.reset();
  }
}

// How a start of the game ended, and what it said.
struct Ending {
  int status = -1;
  std::string said;
};

// Starts the game itself, as the other account when the tests may play one, so that the modes of
// the player's folders bind as they do for any player, root or not.
Ending StartTheGame(bool as_another) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    if (!as_another || (setgid(test::kAnotherAccount) == 0 && setuid(test::kAnotherAccount) == 0))
      execl(DUOVEX_GAME, DUOVEX_GAME, nullptr);
    _exit(127);
  }
  close(pipe_ends[1]);
  Ending ending;
  char buffer[4096];
  for (ssize_t read_now; (read_now = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    ending.said.append(buffer, static_cast<std::size_t>(read_now));
  close(pipe_ends[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    ending.status = WEXITSTATUS(status);
  return ending;
}

struct Unusable {
  const char* name;
  // Makes the fault in the player's home, and gives the data folder and what is told of it.
  std::function<std::pair<fs::path, std::string>(const fs::path& home)> make;
  bool needs_another = false;
};

// A game that cannot keep anything in its data folder would lose the whole session unsaid.
TEST(StartRefusals, ADataFolderThatCannotBeOpenedStopsTheStart) {
  const bool as_another = test::CanPlayOtherAccounts();
  const auto with_mode = [](fs::perms mode) {
    return [mode](const fs::path& home) {
      const fs::path data = home / "data/duovex";
      fs::create_directories(data);
      if (test::CanPlayOtherAccounts()) {
        EXPECT_TRUE(test::GiveAway(data));
      }
      fs::permissions(data, mode);
      return std::pair{
          data, "The data folder " + data.string() + " cannot be used: " + std::strerror(EACCES)};
    };
  };
  using enum fs::perms;
  const Unusable cases[] = {
      {"no rights", with_mode(none)},
      {"only entered", with_mode(owner_exec)},
      {"not listed", with_mode(owner_write | owner_exec)},
      {"not entered", with_mode(owner_read | owner_write)},
      {"below a folder of the system's that is closed to the player",
       [](const fs::path& home) {
         const fs::path data = home / "data/duovex";
         fs::create_directories(home / "data");
         fs::permissions(home / "data", owner_all);
         return std::pair{
             data, "The data folder " + data.string() + " cannot be used: Permission denied"};
       },
       /*needs_another=*/true},
      {"a home that is a file",
       [](const fs::path& home) {
         EXPECT_FALSE(support::WriteFileAtomically(home / "file", ""));
         if (test::CanPlayOtherAccounts()) {
           EXPECT_TRUE(test::GiveAway(home / "file"));
         }
         setenv("HOME", (home / "file").c_str(), 1);
         for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
           setenv(variable, "", 1);
         const fs::path data = home / "file/.local/share/duovex";
         return std::pair{data, "The data folder " + data.string() + " cannot be used: " +
                                    (home / "file/.local/share").string() + ": Not a directory"};
       }},
      {"no home at all, for an account that the user database does not know",
       [](const fs::path&) {
         for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
           setenv(variable, "", 1);
         return std::pair{fs::path(), std::string("The player's folders cannot be found")};
       },
       /*needs_another=*/true},
  };
  for (const Unusable& unusable : cases) {
    SCOPED_TRACE(unusable.name);
    if (unusable.needs_another && !as_another) continue;
    const test::TempFolder home;
    if (as_another) {
      ASSERT_TRUE(test::GiveAway(home.Path()));
    }
    const test::ScopedVariable home_folder("HOME", home.Path());
    const test::ScopedVariable data_home("XDG_DATA_HOME", home.Path() / "data");
    const test::ScopedVariable config_home("XDG_CONFIG_HOME", home.Path() / "config");
    const test::ScopedVariable cache_home("XDG_CACHE_HOME", home.Path() / "cache");
    const test::ScopedVariable display("DISPLAY", "");
    const test::ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const auto [data, told] = unusable.make(home.Path());

    // Without a display the box cannot show; what it would say is in the log.
    const Ending ending = StartTheGame(as_another);
    EXPECT_EQ(ending.status, EXIT_FAILURE);
    EXPECT_THAT(ending.said, testing::HasSubstr("Duovex cannot start: " + told)) << ending.said;
    std::error_code ignored;
    fs::permissions(data, fs::perms::owner_all, ignored);
  }
}

// A control in a folder's name, one that reorders what follows it too, is shown escaped in the box
// and the log, so that the path reads as it is written.
TEST(StartRefusals, ShowTheControlsInAFoldersNameEscaped) {
  const test::TempFolder home;
  const fs::path data_home = home.Path() / "da\u202Eta\nx";
  const test::ScopedVariable data_variable("XDG_DATA_HOME", data_home);
  const test::ScopedVariable config_home("XDG_CONFIG_HOME", home.Path() / "config");
  const test::ScopedVariable cache_home("XDG_CACHE_HOME", home.Path() / "cache");
  const test::ScopedVariable display("DISPLAY", "");
  const test::ScopedVariable driver("SDL_VIDEODRIVER", "x11");
  fs::create_directories(data_home);
  ASSERT_FALSE(support::WriteFileAtomically(data_home / "duovex", ""));

  const test::LogCapture log;
  std::vector<std::string> shown;
  EXPECT_EQ(Play([&shown](const std::string& message) { shown.push_back(message); }), EXIT_FAILURE);
  const std::string told =
      (home.Path() / "da\\u202Eta\\x0Ax/duovex").string() + " cannot be used: it is not a folder";
  EXPECT_THAT(shown, testing::ElementsAre(testing::HasSubstr(told)));
  EXPECT_TRUE(log.Contains(told));
}

}  // namespace
}  // namespace duovex::app
