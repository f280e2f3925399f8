#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/handle.h"

namespace duovex::engine {

class Object;

// 0 names no tween.
using TweenId = std::uint64_t;

// One animation, configured by chaining right after it is made:
//   tween::Scale(block, {0, 0}, 0.25f).SetEase(Ease::InBack).OnComplete([&block] {...});
// Keep its Id(), never the reference. It reads its starting value when its delay is over, ends in a
// later frame than it was made in, and dies silently with its object.
class Tween {
 public:
  using Action = std::function<void()>;
  // Called when the tween starts; returns what applies an eased amount.
  using Begin = std::function<std::function<void(float)>()>;

  Tween(TweenId id, Object& target, float seconds, Begin begin);

  TweenId Id() const { return id_; }
  Tween& SetEase(Ease ease) { return ease_ = ease, *this; }
  Tween& SetDelay(float seconds) { return delay_ = seconds, *this; }
  Tween& OnStart(Action action) { return on_start_ = std::move(action), *this; }
  Tween& OnComplete(Action action) { return on_complete_ = std::move(action), *this; }
  // Plays `count` times, each from the start; a negative count never ends.
  Tween& SetLoops(int count = -1) { return passes_ = count, *this; }
  // Plays there and back `count` times.
  Tween& SetPingPong(int count = -1) { return ping_pong_ = true, SetLoops(count * 2); }
  Tween& IgnoreTimeScale() { return unscaled_ = true, *this; }

 private:
  friend class TweenRunner;

  void Advance(float seconds);
  bool Running() const { return !ended_ && target_; }

  TweenId id_;
  Handle<Object> target_;
  float duration_;
  Begin begin_;
  std::function<void(float)> apply_;
  Action on_start_;
  Action on_complete_;
  Ease ease_ = Ease::Linear;
  float delay_ = 0;
  double elapsed_ = 0;
  std::int64_t frame_made_;
  int passes_ = 1;
  bool ping_pong_ = false;
  bool unscaled_ = false;
  bool ended_ = false;
};

namespace tween {

Tween& Move(Object& object, Vec2 world_position, float seconds);
Tween& MoveLocal(Object& object, Vec2 position, float seconds);
Tween& MoveLocalX(Object& object, float x, float seconds);
Tween& MoveLocalY(Object& object, float y, float seconds);
Tween& MoveAnchored(Object& object, Vec2 position, float seconds);
// World positions: start, two control points, end.
Tween& MoveAlongBezier(Object& object, const std::array<Vec2, 4>& points, float seconds);
Tween& Scale(Object& object, Vec2 scale, float seconds);
// To a local rotation, by plain interpolation of the number.
Tween& Rotate(Object& object, float degrees, float seconds);
// The colour of the object's image, text or sprite.
Tween& Tint(Object& object, Color color, float seconds);
// The alpha of the object's CanvasGroup or, without one, of its image, text or sprite.
Tween& Fade(Object& object, float alpha, float seconds);
Tween& Value(Object& object, float from, float to, float seconds, std::function<void(float)> apply);

Tween& DelayedCall(Object& owner, float seconds, Tween::Action action);
// Belongs to no object, so `action` must guard whatever it refers to.
Tween& DelayedCall(float seconds, Tween::Action action);

// A cancelled tween stays where it is and skips its completion.
void Cancel(const Object& object);
void Cancel(TweenId id);
bool IsTweening(const Object& object);

}  // namespace tween
}  // namespace duovex::engine
