/*
 * Carries points from a transform's own space to its parent's and back, and chains transforms down
 * a hierarchy.
 */
#include "engine/core/math.h"

#include <numbers>

namespace duovex::engine {
namespace {

Vec2 Rotated(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

// With position (10, 0), scale (2, 2) and rotation 90, (1, 0) becomes (2, 0), then (0, 2), then
// (10, 2).
Vec2 Transform::Apply(Vec2 point) const { return position + Rotated(point * scale, rotation); }

Vec2 Transform::Undo(Vec2 point) const {
  const Vec2 upright = Rotated(point - position, -rotation);
  return {scale.x == 0 ? 0 : upright.x / scale.x, scale.y == 0 ? 0 : upright.y / scale.y};
}

// The product holds no shear, so it equals applying both in turn when the parent's scale is
// uniform or the child is not rotated.
Transform Transform::operator*(const Transform& local) const {
  return {Apply(local.position), scale * local.scale, rotation + local.rotation};
}

}  // namespace duovex::engine
