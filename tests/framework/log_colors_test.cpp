// On a terminal, a line is coloured only as the game's own logger asks; a tag in a message, which
// may quote a server, is shown as it stands.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "framework/logging/appender.h"
#include "framework/logging/logger.h"
#include "tests/support/log_capture.h"

namespace duovex::framework {
namespace {

// The console's standard output and error go to a terminal while this lives.
class Terminal {
 public:
  Terminal() {
    openpty(&reader_, &writer_, nullptr, nullptr, nullptr);
    termios raw{};
    tcgetattr(writer_, &raw);
    cfmakeraw(&raw);
    tcsetattr(writer_, TCSANOW, &raw);
    fcntl(reader_, F_SETFL, O_NONBLOCK);
    std::fflush(nullptr);
    for (const int stream : {1, 2}) {
      saved_[stream - 1] = dup(stream);
      dup2(writer_, stream);
    }
    engine::Console::SetEcho(true);
  }

  ~Terminal() {
    engine::Console::SetEcho(false);
    std::fflush(nullptr);
    for (const int stream : {1, 2}) {
      dup2(saved_[stream - 1], stream);
      close(saved_[stream - 1]);
    }
    close(writer_);
    close(reader_);
  }

  // What has been shown since the last call.
  std::string Shown() {
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(reader_, buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
    return shown;
  }

 private:
  int reader_ = -1;
  int writer_ = -1;
  int saved_[2] = {-1, -1};
};

TEST(LogColors, OnlyTheLoggersOwnColourReachesATerminal) {
  const test::LogCapture capture;
  const auto logger = Logger::Factory::Detached("Colors");
  logger->SetAppender(std::make_shared<EngineAppender>(
      std::make_unique<EngineFormatter>(FormatOptions::UseColor | FormatOptions::HideTime)));
  Terminal terminal;

  engine::Console::Log("key <color=#ff0000>red</color> and <color=#00ff00>");
  EXPECT_EQ(terminal.Shown(), "key <color=#ff0000>red</color> and <color=#00ff00>\n");

  logger->Warn("The value of {0} is wrong", "<color=#ff0000>k");
  EXPECT_EQ(terminal.Shown(),
            "Warning: \x1b[38;2;255;255;0m[KG] [WARN] [Colors] The value of <color=#ff0000>k is "
            "wrong\x1b[0m\n");
  EXPECT_EQ(capture.Lines().back(), "[KG] [WARN] [Colors] The value of <color=#ff0000>k is wrong");
}

}  // namespace
}  // namespace duovex::framework
