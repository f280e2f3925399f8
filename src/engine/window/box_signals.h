#pragma once

#include <array>
#include <csignal>
#include <thread>

namespace duovex::engine {

// While it lives, the signals that ask the game to end (kEndingSignals) close the desktop's message
// box, so that a player, a terminal or a session that asks it to end is not left waiting on it.
// SDL shows the box in a process of its own and waits for that process, so the box ends with it: a
// signal ends every child of the game's, which while a box is up are the box's alone. Any other end
// of the game (SIGKILL, a crash) ends the box too: a child forked meanwhile is killed by the system
// once the thread that forked it is gone, which for SDL's box is the main thread. Made on the main
// thread, one at a time; the handlers that were there before come back at its end.
class BoxSignals {
 public:
  static constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

  BoxSignals();
  ~BoxSignals();
  BoxSignals(const BoxSignals&) = delete;
  BoxSignals& operator=(const BoxSignals&) = delete;

 private:
  std::array<struct sigaction, 4> previous_{};
  // Ends the children once a signal has come, and again while the box lasts, as SDL may try
  // another kind of box when one fails.
  std::jthread closer_;
};

}  // namespace duovex::engine
