#pragma once

#include <algorithm>
#include <cmath>

// Geometry. The y axis points up everywhere, on the screen too, and angles are degrees,
// anticlockwise. There is no depth: what covers what is a matter of sorting order.
namespace duovex::engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }
};

// `amount` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
  return from * (1 - amount) + to * amount;
}

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  static constexpr Rect Between(Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
  }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return Min() + Size() / 2; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr Rect Intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    return {low.x, low.y, std::max(0.f, std::min(Max().x, other.Max().x) - low.x),
            std::max(0.f, std::min(Max().y, other.Max().y) - low.y)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Scales, then rotates, then moves.
struct Transform {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;

  Vec2 Apply(Vec2 point) const;
  // The inverse of Apply. An axis that is scaled to nothing gives 0.
  Vec2 Undo(Vec2 point) const;
  // The transform of a child whose own is `local`.
  Transform operator*(const Transform& local) const;
};

}  // namespace duovex::engine
