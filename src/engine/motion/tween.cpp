/*
 * Turns elapsed time into an eased amount and hands it to a setter. The functions in `tween`
 * differ in what they read and write, and nearly all pass through Animate, which registers the
 * tween with the runner. The runner then calls Tween::Advance once a frame: it waits out the
 * delay, fetches the starting value, applies the amount, and at the end applies the final value
 * and calls the completion action.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/engine_state.h"
#include "engine/graphics/visual.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {

Tween::Tween(TweenId id, Object& target, float seconds, Begin begin)
    : id_(id),
      target_(target),
      duration_(seconds),
      begin_(std::move(begin)),
      frame_made_(Time::FrameCount()) {}

void Tween::Advance(float seconds) {
  constexpr double kTolerance = 1e-5;
  elapsed_ += seconds;
  // The tolerance absorbs rounding in the summed frame times: a tween of 0.25 s that has reached
  // 0.249995 counts as finished instead of taking one more frame.
  const double time = elapsed_ - delay_ + kTolerance;
  if (time < 0) return;

  // An empty apply_ means the tween has not started. on_start_ runs before begin_ reads the
  // starting value, so it may still change that value; it may also cancel the tween or destroy the
  // object, hence the check between them.
  if (!apply_) {
    if (on_start_) on_start_();
    if (!Running()) return;
    apply_ = begin_();
  }

  // A duration of 0 skips this branch, which also avoids dividing by it, and ends the tween below.
  // A negative pass count stays here for good.
  if (duration_ > 0 && (passes_ < 0 || time < static_cast<double>(duration_) * passes_)) {
    double pass = 0;
    // The whole part counts finished passes and the fraction is the progress in this one. With a
    // duration of 0.5, time 0.6 gives 1.2: pass 1, progress 0.2. In a ping-pong, odd passes run
    // backwards, so that becomes 0.8.
    const auto progress = static_cast<float>(std::modf(time / duration_, &pass));
    const bool backwards = ping_pong_ && std::fmod(pass, 2) != 0;
    return apply_(ApplyEase(ease_, backwards ? 1 - progress : progress));
  }

  // A ping-pong has an even number of passes and so ends where it began. The exact end is applied
  // without easing.
  apply_(ping_pong_ ? 0.f : 1.f);
  if (!Running()) return;
  // Set before the action runs, so that inside it the tween no longer counts as running and
  // IsTweening does not report it.
  ended_ = true;
  if (on_complete_) on_complete_();
}

namespace tween {
namespace {

// Animates what `get` reads and `set` writes. Both are handed the object.
template <class T, class Get, class Set>
Tween& Animate(Object& object, T to, float seconds, Get get, Set set) {
  // The outer lambda runs when the tween starts and captures `from` then, not when the tween is
  // made. The plain reference to the object is sound because Tween checks its handle before it
  // starts or applies anything.
  return State().tweens.Add(object, seconds, [&object, to, get, set] {
    const T from = std::invoke(get, object);
    return [&object, from, to, set](float amount) {
      std::invoke(set, object, Lerp(from, to, amount));
    };
  });
}

Tween& MoveLocalAxis(Object& object, float Vec2::*axis, float to, float seconds) {
  const auto get = [axis](Object& o) { return o.LocalPosition().*axis; };
  const auto set = [axis](Object& o, float value) {
    // The position is read afresh at each step and one axis replaced, so an X and a Y tween can
    // run on the same object together.
    Vec2 position = o.LocalPosition();
    position.*axis = value;
    o.SetLocalPosition(position);
  };
  return Animate(object, to, seconds, get, set);
}

// Going through Handle turns a missing Visual into a std::logic_error instead of a null
// dereference.
Color& ColorOf(Object& object) { return Handle(object.Get<Visual>())->color; }

float& AlphaOf(Object& object) {
  auto* group = object.Get<CanvasGroup>();
  // Looked up at every step, so a CanvasGroup added midway takes over from the visual.
  return group ? group->alpha : ColorOf(object).a;
}

}  // namespace

Tween& Move(Object& object, Vec2 world_position, float seconds) {
  return Animate(object, world_position, seconds, &Object::Position, &Object::SetPosition);
}

Tween& MoveLocal(Object& object, Vec2 position, float seconds) {
  return Animate(object, position, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween& MoveLocalX(Object& object, float x, float seconds) {
  return MoveLocalAxis(object, &Vec2::x, x, seconds);
}

Tween& MoveLocalY(Object& object, float y, float seconds) {
  return MoveLocalAxis(object, &Vec2::y, y, seconds);
}

Tween& MoveAnchored(Object& object, Vec2 position, float seconds) {
  return Animate(object, position, seconds, &Object::AnchoredPosition,
                 &Object::SetAnchoredPosition);
}

Tween& MoveAlongBezier(Object& object, const std::array<Vec2, 4>& points, float seconds) {
  return Value(object, 0, 1, seconds, [&object, points](float t) {
    // The cubic Bernstein weights sum to 1. At t = 0 only the first point counts, at t = 1 only
    // the last, and at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    object.SetPosition(points[0] * (u * u * u) + points[1] * (3 * u * u * t) +
                       points[2] * (3 * u * t * t) + points[3] * (t * t * t));
  });
}

Tween& Scale(Object& object, Vec2 scale, float seconds) {
  return Animate(object, scale, seconds, &Object::LocalScale, &Object::SetLocalScale);
}

Tween& Rotate(Object& object, float degrees, float seconds) {
  return Animate(object, degrees, seconds, &Object::LocalRotation, &Object::SetLocalRotation);
}

Tween& Tint(Object& object, Color color, float seconds) {
  return Animate(object, color, seconds, ColorOf, [](Object& o, Color c) { ColorOf(o) = c; });
}

Tween& Fade(Object& object, float alpha, float seconds) {
  return Animate(object, alpha, seconds, AlphaOf, [](Object& o, float a) { AlphaOf(o) = a; });
}

Tween& Value(Object& object, float from, float to, float seconds,
             std::function<void(float)> apply) {
  return Animate(
      object, to, seconds, [from](Object&) { return from; },
      [apply = std::move(apply)](Object&, float value) { apply(value); });
}

Tween& DelayedCall(Object& owner, float seconds, Tween::Action action) {
  // The wait is the tween's duration, not its delay, so a SetDelay chained on by the caller adds
  // to it.
  return Value(owner, 0, 1, seconds, [](float) {}).OnComplete(std::move(action));
}

Tween& DelayedCall(float seconds, Tween::Action action) {
  // With the root as owner, the call is also cancelled by Cancel on the root object.
  return DelayedCall(State().world.Root(), seconds, std::move(action));
}

void Cancel(const Object& object) { State().tweens.Cancel(object); }
void Cancel(TweenId id) { State().tweens.Cancel(id); }
bool IsTweening(const Object& object) { return State().tweens.Has(object); }

}  // namespace tween
}  // namespace duovex::engine
