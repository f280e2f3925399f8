/*
 * Plays the flight of one star in three stages, each started when the one before completes.
 * StartAnimation pops the star in, MoveAnimation flies it along a curve to the counter, and Arrive
 * makes the counter pop, removes the star and later the whole copy. The stages share flight_,
 * which must stay unchanged until the end.
 */
#include "screens/panels/star_animation.h"

#include <cmath>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "screens/widgets/theme_paint.h"

namespace duovex::screens {
namespace {

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

constexpr float kPopInSeconds = 0.25f;
// A fraction of the star's resting size, not an absolute scale.
constexpr float kArrivalScale = 0.35f;
constexpr Vec2 kArrivalOffset{-10, 20};
constexpr float kTargetPopScale = 1.3f;
constexpr float kTargetPopSeconds = 0.065f;
constexpr float kParticleSeconds = 1;

// The middle of the way, pushed aside so that the path always curves.
Vec2 ControlPoint(Vec2 start, Vec2 target) {
  const Vec2 way = target - start;
  // From (0, 0) to (100, 200) the middle is (50, 100) and the push is a quarter of (200, 100),
  // which gives (100, 125). The absolute values keep the push towards positive x and y whichever
  // way the star flies.
  return start + way * 0.5f + Vec2{std::abs(way.y), std::abs(way.x)} * 0.25f;
}

}  // namespace

StarAnimation& StarAnimation::Create(std::string_view prefab) {
  const engine::Handle<engine::Object> copy = engine::Templates::Instantiate(prefab);
  return *copy->Get<StarAnimation>();
}

void StarAnimation::StartAnimation(float delay, Flight flight) {
  flight_ = std::move(flight);
  star->color = CurrentColor(ThemeColor::StarAnimationStarColor);
  explosion->color = sparks->color = CurrentColor(ThemeColor::StarAnimationParticleColor);

  engine::Object& body = star->Owner();
  // The template's scale must be read before the star is shrunk, since it is the size to pop up
  // to. A second call in mid-pop would take a smaller one for it.
  const Vec2 scale = body.LocalScale();
  body.SetPosition(flight_.start_position);
  body.SetLocalScale({});
  body.SetActive(true);
  tween::Scale(body, scale, kPopInSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(delay)
      .OnComplete([this] { MoveAnimation(); });
}

void StarAnimation::MoveAnimation() {
  engine::Object& body = star->Owner();
  // Read only now, so that a counter which moved during the delay and the pop is still met.
  const Vec2 target = flight_.target_text->Position();
  const Vec2 control = ControlPoint(flight_.start_position, target);
  const Vec2 end = target + kArrivalOffset;
  const float seconds = flight_.move_time;

  // The same control point serves as both inner points of a cubic curve.
  tween::MoveAlongBezier(body, {flight_.start_position, control, control, end}, seconds)
      .OnComplete([this, end] { Arrive(end); });
  tween::Rotate(body, -180, seconds / 2).SetLoops();
  tween::Scale(body, body.LocalScale() * kArrivalScale, seconds).SetEase(Ease::InQuart);
}

void StarAnimation::Arrive(Vec2 end) {
  TargetObjectAnimation();
  if (flight_.use_particle) {
    for (engine::ParticleSystem* particles : {explosion, sparks}) {
      particles->Owner().SetPosition(end);
      particles->Clear();
      particles->Play();
    }
  }
  // The copy outlives its star by a second so that the particles can play out. The wait is the
  // same when there are none.
  tween::DelayedCall(Owner(), kParticleSeconds, [this] { Owner().Destroy(); });
  // The pointer is cleared along with the star, as this component lives on for the second above.
  std::exchange(star, nullptr)->Owner().Destroy();
}

// Counters rest at their natural size, so one that is hit in mid-pop does not stay enlarged.
void StarAnimation::TargetObjectAnimation() {
  for (const auto& target : {flight_.target_sprite, flight_.target_text}) {
    tween::Cancel(*target);
    target->SetUniformScale(1);
    // Up to 1.3 in 0.065 seconds, and back to 1 on the return leg.
    tween::Scale(*target, {kTargetPopScale, kTargetPopScale}, kTargetPopSeconds).SetPingPong(1);
  }
}

}  // namespace duovex::screens
