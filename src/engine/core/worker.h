#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace duovex::engine {

// A thread of one owner's own, for short disk work that must not wait behind anything else the
// engine does offstage. Pieces run in the order given. Each result comes back on the main thread
// with the posted messages of a later frame, paused or not, until the engine quits. The worker is
// made and used on the main thread; its end waits for the pieces given.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  ~Worker();

  // `done` must guard whatever it refers to.
  template <class Result>
  void Run(std::function<Result()> work, std::function<void(Result)> done) {
    Queue([work = std::move(work), done = std::move(done)]() mutable {
      auto result = std::make_shared<Result>(work());
      return std::function<void()>([done = std::move(done), result] { done(std::move(*result)); });
    });
  }

  // The pieces of every worker not yet delivered. Main thread only.
  static int InFlight();

  // Waits until every piece given so far has run; their results still come in a later frame.
  void Drain();

 private:
  using Piece = std::function<std::function<void()>()>;

  void Queue(Piece piece);
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> waiting_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace duovex::engine
