#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/signal.h"

namespace duovex::engine {

// Hands web and mail addresses to the desktop's opener program, a run of it for each, and tells of
// those that it could not open: one that is refused, a run that does not start, or one that ends in
// failure. The runs are reaped as they end, without waiting for them. Main thread only.
class LinkOpener {
 public:
  // With no program, every address that is not refused goes nowhere.
  explicit LinkOpener(std::string program) : program_(std::move(program)) {}

  // Raises on_opened, then runs the program with the address as its one argument. The program
  // gets no descriptor of the game's but its input, and its output goes nowhere. A failure is
  // logged, and raises on_failed unless `quiet`.
  void Open(const std::string& url, bool quiet);
  // Tells of the runs that have ended in failure.
  void ReapRuns();

  support::Signal<const std::string&> on_opened;
  support::Signal<const std::string&> on_failed;

 private:
  struct Run {
    pid_t id;
    std::string url;
    bool quiet;
  };

  void Fail(const Run& run, const std::string& reason);

  std::string program_;
  std::vector<Run> running_;
};

}  // namespace duovex::engine
