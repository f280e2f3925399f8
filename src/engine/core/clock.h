#pragma once

#include <atomic>
#include <cstdint>

namespace duovex::engine {

// Where the engine's time comes from. Readable from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds from any fixed moment; never goes back.
  virtual double Monotonic() const = 0;
  virtual std::int64_t UnixMilliseconds() const = 0;
};

const Clock& SystemClock();

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::int64_t unix_milliseconds) : epoch_(unix_milliseconds) {}

  double Monotonic() const override { return elapsed_; }
  std::int64_t UnixMilliseconds() const override { return epoch_ + ElapsedMilliseconds(); }

  void Advance(double seconds) { elapsed_ += seconds; }
  // Sets the wall clock alone, as a user may.
  void SetUnixMilliseconds(std::int64_t now) { epoch_ = now - ElapsedMilliseconds(); }

 private:
  std::int64_t ElapsedMilliseconds() const {
    return static_cast<std::int64_t>(elapsed_ * 1000 + 0.5);
  }

  std::atomic<double> elapsed_ = 0;
  std::atomic<std::int64_t> epoch_;
};

}  // namespace duovex::engine
