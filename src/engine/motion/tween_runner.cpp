/*
 * Holds the tweens and moves each on by the frame's scaled or unscaled time. Cancelling and ending
 * set a flag that Advance and the queries respect, so an action may cancel any tween, its own
 * included, while the list is being walked; Collect removes the flagged ones afterwards.
 */
#include "engine/motion/tween_runner.h"

#include <algorithm>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace duovex::engine {

Tween& TweenRunner::Add(Object& target, float seconds, Tween::Begin begin) {
  // Each tween has its own allocation, so the reference survives growth of the vector, but not the
  // Collect after the tween ends.
  return *tweens_.emplace_back(
      std::make_unique<Tween>(++last_id_, target, seconds, std::move(begin)));
}

void TweenRunner::Cancel(const Object& target) {
  for (const auto& tween : tweens_) tween->ended_ |= tween->target_ == &target;
}

void TweenRunner::Cancel(TweenId id) {
  for (const auto& tween : tweens_) tween->ended_ |= tween->id_ == id;
}

bool TweenRunner::Has(const Object& target) const {
  return std::ranges::any_of(
      tweens_, [&](const auto& tween) { return tween->Running() && tween->target_ == &target; });
}

bool TweenRunner::HasDueNow() const {
  return std::ranges::any_of(tweens_, [](const auto& tween) {
    // Covers DelayedCall with 0 seconds, which has neither a duration nor a delay left to wait
    // for.
    return tween->Running() && tween->duration_ <= 0 && tween->elapsed_ >= tween->delay_;
  });
}

double TweenRunner::SecondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& tween : tweens_) {
    if (!tween->Running()) continue;
    const double scale = tween->unscaled_ ? 1 : Time::TimeScale();
    if (tween->elapsed_ >= tween->delay_) return 0;
    // Half a second of delay left at time scale 0.5 takes 1 real second. At scale 0 the delay does
    // not shrink, so the tween sets no deadline.
    if (scale > 0) soonest = std::min(soonest, (tween->delay_ - tween->elapsed_) / scale);
  }
  return soonest;
}

void TweenRunner::Advance() {
  // Actions may add tweens, so the count is fixed first and elements are reached by index.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.Running() || tween.frame_made_ == Time::FrameCount()) continue;
    bool failed = true;
    RunGuarded([&] {
      tween.Advance(tween.unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
      failed = false;
    });
    // An exception leaves `failed` true, which ends the tween so that it does not throw again
    // every frame.
    tween.ended_ |= failed;
  }
}

void TweenRunner::Collect() {
  // What an action has captured may make or cancel tweens as it is destroyed.
  std::vector<std::unique_ptr<Tween>> ended;
  for (auto& tween : tweens_) {
    if (!tween->Running()) ended.push_back(std::move(tween));
  }
  // Cancel and Has follow every pointer, so the empty slots must be gone before `ended` is
  // destroyed on return and the captures' destructors run.
  std::erase(tweens_, nullptr);
}

void TweenRunner::Clear() {
  for (const auto& tween : tweens_) tween->ended_ = true;
  Collect();
}

}  // namespace duovex::engine
