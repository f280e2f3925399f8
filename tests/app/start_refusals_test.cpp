#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/play.h"
#include "support/files.h"
#include "tests/support/log_capture.h"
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

// A player who started the game from the desktop sees no terminal: whatever keeps the game from
// starting is told in its box as well as in the log, and the game ends as a failure.
TEST(StartRefusals, AreToldInTheBoxAndEndTheGameAsAFailure) {
  int other_instance = -1;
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
