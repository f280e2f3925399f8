#include "engine/window/box_signals.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace duovex::engine {
namespace {

std::atomic<bool> signalled = false;
// The game, while a box is up; 0 otherwise.
std::atomic<pid_t> boxed = 0;

void Note(int) { signalled = true; }

// The parent's id in /proc/<id>/stat, which follows the command's name in parentheses and the
// state.
pid_t ParentOf(const std::filesystem::path& process) {
  std::ifstream file(process / "stat");
  std::string stat;
  std::getline(file, stat);
  const auto name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 4 >= stat.size()) return 0;
  pid_t id = 0;
  std::from_chars(stat.data() + name_end + 4, stat.data() + stat.size(), id);
  return id;
}

// SIGKILL, as a box that SDL forked keeps the game's handlers and would only take note.
void EndChildren() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    pid_t id = 0;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), id).ptr !=
        name.data() + name.size())
      continue;
    if (id > 0 && ParentOf(entry.path()) == getpid()) kill(id, SIGKILL);
  }
}

// In a child forked while a box is up: it dies with the game, however the game ends, even when the
// game is gone already. Only calls that are safe after a fork.
void DieWithTheGame() {
  const pid_t game = boxed.load();
  if (game == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) _exit(EXIT_FAILURE);
}

struct sigaction Install(int number) {
  struct sigaction ours {};
  ours.sa_handler = Note;
  ours.sa_flags = SA_RESTART;
  sigemptyset(&ours.sa_mask);
  struct sigaction previous {};
  sigaction(number, &ours, &previous);
  return previous;
}

}  // namespace

BoxSignals::BoxSignals() {
  static std::once_flag tied;
  std::call_once(tied, [] { pthread_atfork(nullptr, nullptr, DieWithTheGame); });
  boxed = getpid();
  signalled = false;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) previous_[i] = Install(kEndingSignals[i]);
  closer_ = std::jthread([](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      wake.wait_for(lock, stop, std::chrono::milliseconds(20), [] { return false; });
      if (signalled && !stop.stop_requested()) EndChildren();
    }
  });
}

BoxSignals::~BoxSignals() {
  boxed = 0;
  closer_ = {};
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &previous_[i], nullptr);
}

}  // namespace duovex::engine
