#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace duovex::engine {

// Work too long for a frame, such as decoding a picture, done in turn on a thread of the engine's.
// Its result comes back on the main thread in a later frame, as an HTTP reply does: not while the
// app is paused, and never after Cancel or the quit. The work must touch nothing that the main
// thread uses, and capture nothing that must be freed there; it may end early once `stop` is asked.
class Offstage {
 public:
  // 0 names no work.
  using Id = std::uint64_t;

  // `done` must guard whatever it refers to. Main thread only.
  template <class Result>
  static Id Run(std::function<Result(const std::stop_token& stop)> work,
                std::function<void(Result)> done) {
    auto result = std::make_shared<std::optional<Result>>();
    return Queue([work = std::move(work),
                  result](const std::stop_token& stop) { result->emplace(work(stop)); },
                 [done = std::move(done), result] {
                   if (*result) done(std::move(**result));
                 });
  }

  // Its `done` is never called. Main thread only.
  static void Cancel(Id id);
  // Work not yet done, or done and not yet delivered.
  static int InFlight();

 private:
  static Id Queue(std::function<void(const std::stop_token&)> work, std::function<void()> deliver);
};

}  // namespace duovex::engine
