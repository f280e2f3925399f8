#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/runtime.h"
#include "tests/support/engine_harness.h"

namespace duovex::engine {
namespace {

std::atomic<bool> box_up = false;

// Like the desktop's box as SDL shows it: a process of its own, which the game waits for and which
// stays until someone closes it, here at most 5 seconds.
void ShowBoxThatStays(const std::string&) {
  const pid_t box = fork();
  if (box == 0) {
    alarm(5);
    for (;;) pause();
  }
  box_up = true;
  int status = 0;
  while (waitpid(box, &status, 0) == -1 && errno == EINTR) {
  }
}

// As the desktop's window does, the signals only take note, for the frames to see.
void TakeNote(int) {}

// Asked to end while it tells the player why it cannot go on, the game ends at once.
TEST(AlertDeathTest, SigtermOrSigintEndsTheGameWhileItsBoxIsUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(
        {
          test::EngineHarness app({.show_box = ShowBoxThatStays});
          std::signal(signal, TakeNote);
          Runtime::QuitSaying("Duovex cannot run.");
          std::chrono::steady_clock::time_point sent;
          std::jthread sender([signal, &sent] {
            while (!box_up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            sent = std::chrono::steady_clock::now();
            kill(getpid(), signal);
          });
          app.Step(2);
          sender.join();
          const bool at_once = std::chrono::steady_clock::now() - sent < std::chrono::seconds(2);
          std::exit(app.Engine().HasQuit() && at_once ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << signal;
  }
}

}  // namespace
}  // namespace duovex::engine
