#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/offstage.h"

namespace duovex::engine {

// The state behind Offstage: one thread, started with the first piece of work, that takes the
// pieces in the order they were queued.
class OffstageQueue {
 public:
  OffstageQueue() = default;
  OffstageQueue(const OffstageQueue&) = delete;
  // Stops the piece under way and waits for it.
  ~OffstageQueue();

  Offstage::Id Queue(std::function<void(const std::stop_token&)> work,
                     std::function<void()> deliver);
  void Cancel(Offstage::Id id);
  void CancelAll();
  // Cancels everything and waits for the piece under way, so that nothing runs offstage once it
  // returns; work queued later never runs.
  void Stop();
  int InFlight() const { return static_cast<int>(deliveries_.size()); }
  bool HasEnded() const;

  // Delivers what is done, in the order it was queued.
  void Poll();

 private:
  struct Piece {
    Offstage::Id id = 0;
    std::function<void(const std::stop_token&)> work;
  };

  void Run(const std::stop_token& quit);

  // Main thread only: the deliveries of the pieces not yet delivered.
  std::map<Offstage::Id, std::function<void()>> deliveries_;
  Offstage::Id last_id_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable_any woken_;
  std::deque<Piece> waiting_;
  Offstage::Id working_on_ = 0;
  std::stop_source working_stop_;
  std::vector<Offstage::Id> done_;
  std::stop_source quit_;
  std::thread thread_;
};

}  // namespace duovex::engine
