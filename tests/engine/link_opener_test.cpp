#include "engine/core/link_opener.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/text.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

// Sends the process's own output to a file while it lives.
class OutputToFile {
 public:
  explicit OutputToFile(const fs::path& file)
      : file_(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
    std::fflush(nullptr);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
      before_[output - 1] = fcntl(output, F_DUPFD_CLOEXEC, 3);
      dup2(file_, output);
    }
  }
  ~OutputToFile() {
    std::fflush(nullptr);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
      dup2(before_[output - 1], output);
      close(before_[output - 1]);
    }
    close(file_);
  }
  OutputToFile(const OutputToFile&) = delete;
  OutputToFile& operator=(const OutputToFile&) = delete;

 private:
  int file_;
  int before_[2] = {-1, -1};
};

// A browser that the opener leaves running would keep whatever it inherits after the game ends, and
// whatever it prints would grow the game's log.
TEST(LinkOpener, TheOpenerKeepsNoDescriptorOfTheGamesAndItsOutputGoesNowhere) {
  const test::TempFolder folder;
  const fs::path opener = folder.Path() / "opener";
  const fs::path noted = folder.Path() / "descriptors";
  ASSERT_FALSE(support::WriteFileAtomically(
      opener,
      "#!/bin/sh\necho \"opener's chatter\"\necho \"opener's chatter\" >&2\n"
      "ls /proc/$$/fd >\"" +
          noted.string() + ".tmp\" && mv \"" + noted.string() + ".tmp\" \"" + noted.string() +
          "\"\n"));
  fs::permissions(opener, fs::perms::owner_all);
  // As the network library leaves its own: open across an exec.
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);

  LinkOpener links(opener.string());
  {
    const OutputToFile output(folder.Path() / "output");
    links.Open("https://example.com/", false);
    ASSERT_TRUE(test::Eventually([&] { return fs::exists(noted); }));
  }

  const std::vector<std::string> held = support::Split(support::ReadFile(noted).value(), "\n");
  for (const int descriptor : pair) {
    EXPECT_THAT(held, testing::Not(testing::Contains(std::to_string(descriptor))));
    close(descriptor);
  }
  EXPECT_THAT(support::ReadFile(folder.Path() / "output").value_or(""),
              testing::Not(testing::HasSubstr("chatter")));
}

}  // namespace
}  // namespace duovex::engine
