#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/window/box_signals.h"
#include "engine/window/message_box.h"
#include "support/text.h"
#include "support/unicode.h"
#include "tests/support/engine_harness.h"

namespace duovex::engine {
namespace {

std::atomic<bool> box_up = false;

// Like the desktop's box as SDL shows it: a process of its own, which the game waits for and which
// stays until someone closes it, here at most 5 seconds. It lets go of the game's descriptors, so
// that a death test sees the game's end rather than the box's.
void ShowBoxThatStays(const std::string&) {
  const pid_t box = fork();
  if (box == 0) {
    close_range(3, ~0U, 0);
    const int nothing = open("/dev/null", O_RDWR);
    for (const int standard : {0, 1, 2}) dup2(nothing, standard);
    alarm(5);
    for (;;) pause();
  }
  box_up = true;
  // The signal is left to the game's other threads, since ThreadSanitizer holds a signal back from
  // a thread until it leaves the call it waits in.
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : BoxSignals::kEndingSignals) sigaddset(&ending, signal);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  int status = 0;
  while (waitpid(box, &status, 0) == -1 && errno == EINTR) {
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// As the desktop's window does, the signals only take note, for the frames to see.
void TakeNote(int) {}

// Told that the game cannot run, the player closes the box, and the game ends as a failure. The
// log has the message's lines as they were written.
TEST(Alert, AGameThatCannotRunEndsAsAFailureOnceItsBoxIsClosed) {
  const std::string message = "Duovex cannot run.\nMend what is named and start it again.";
  std::vector<std::string> shown;
  test::EngineHarness app(
      {.show_box = [&shown](const std::string& text) { shown.push_back(text); }});
  EXPECT_EQ(app.Engine().ExitStatus(), EXIT_SUCCESS);
  Runtime::QuitSaying(message);
  app.Step(2);
  EXPECT_THAT(shown, testing::ElementsAre(message));
  EXPECT_TRUE(app.Engine().HasQuit());
  EXPECT_EQ(app.Engine().ExitStatus(), EXIT_FAILURE);
  EXPECT_THAT(app.Log().Lines(LogType::Error),
              testing::ElementsAre("Duovex cannot run.", "Mend what is named and start it again."));
}

// Asked to end while it tells the player why it cannot go on, by a session, a terminal or its
// player, the game ends at once, as a failure still.
TEST(AlertDeathTest, ASignalToEndEndsTheGameWhileItsBoxIsUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : BoxSignals::kEndingSignals) {
    EXPECT_EXIT(
        {
          bool ended_at_once = false;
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
            ended_at_once = app.Engine().HasQuit() && app.Engine().ExitStatus() == EXIT_FAILURE &&
                            std::chrono::steady_clock::now() - sent < std::chrono::seconds(2);
          }
          // The engine's threads have ended with it, before the process does.
          std::exit(ended_at_once ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << signal;
  }
}

// A path has no space to break at, and the desktop's box neither wraps nor scrolls: the box breaks
// it, between characters, and what follows it stays in sight however long the paths are.
TEST(Alert, TheBoxBreaksLongPathsAndKeepsTheReasonInSight) {
  // Names of 255 bytes, of two-byte characters after the first.
  const auto path_of = [](std::size_t names) {
    std::string path;
    for (std::size_t i = 0; i < names * 128; ++i) path += i % 128 == 0 ? "/a" : "é";
    return path;
  };
  const std::string reason = ": it belongs to another user.";
  const std::string one = path_of(12);
  const std::string longest = path_of(16);
  const std::pair<std::string, bool> kCases[] = {
      {"Duovex cannot start: The data folder " + one + " cannot be used" + reason, true},
      {"Duovex cannot start: The data folder " + longest + " cannot be used: " + longest + reason,
       false},
  };
  for (const auto& [message, whole] : kCases) {
    const std::string text = BoxText(message);
    const std::vector<std::string> lines = support::Split(text, "\n");
    EXPECT_LE(lines.size(), kMostBoxLines);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kWidestBoxLine);
      EXPECT_EQ(support::ToValidUtf8(line), line) << "a line ends within a character";
    }
    EXPECT_TRUE(text.starts_with("Duovex cannot start: The data folder"));
    EXPECT_TRUE(text.ends_with(reason)) << text.substr(text.size() - 200);
    std::string joined = text;
    std::erase(joined, '\n');
    EXPECT_EQ(joined.find(one) != std::string::npos, whole) << "the shorter path is shown whole";
  }
}

// Whether every process left to this one has ended within 2 seconds; ends none.
bool NoneLeftWithin2s() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    const pid_t ended = waitpid(-1, nullptr, WNOHANG);
    if (ended < 0 && errno == ECHILD) return true;
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// However the game ends while it refuses to start, its box goes with it, and a signal that asks
// it to end ends it as a refusal still.
TEST(AlertDeathTest, TheBoxEndsWithTheGameOnEverySignalThatEndsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The processes that the game leaves behind come to this one, where they can be seen.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  for (const int signal : {SIGHUP, SIGQUIT, SIGKILL}) {
    const auto ended = [signal](int status) {
      return signal == SIGKILL ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                               : WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE;
    };
    EXPECT_EXIT(
        {
          const rlimit no_core{};
          setrlimit(RLIMIT_CORE, &no_core);
          int status = 0;
          {
            std::jthread sender([signal] {
              while (!box_up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
              kill(getpid(), signal);
            });
            status = Runtime::RefuseStart("the data folder cannot be used.", ShowBoxThatStays);
          }
          std::exit(status);
        },
        ended, "")
        << signal;
    EXPECT_TRUE(NoneLeftWithin2s()) << "the box outlived the game on " << signal;
    // A box left behind ends by itself.
    while (waitpid(-1, nullptr, 0) > 0) {
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace duovex::engine
