/*
 * Backs the static helpers with the engine clock, a scene coroutine, the camera and the phone
 * runtime, and keeps no state between calls. DelayedCall hands the coroutine of WaitOnAction to
 * the scene, and the storage queries go through Runtime, which throws while there is no runtime.
 */
#include "framework/util/util.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "framework/errors/exceptions.h"
#include "framework/infra/android_runtime.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::framework {
namespace {

const platform::IAndroidRuntime& Runtime() {
  const auto* runtime = AndroidRuntime::Get();
  if (!runtime) throw InvalidOperationException("No phone runtime has been handed in.");
  return *runtime;
}

}  // namespace

// Whole seconds, with the rest cut off: 1999 ms gives 1.
std::int64_t Util::GetTime() { return GetUnixTimestampMS() / 1000; }

std::int64_t Util::GetUnixTimestampMS() { return engine::Time::UnixMilliseconds(); }

std::int64_t Util::GetTimestampFromDateTime(const support::DateTime& time) {
  return time.UnixMilliseconds() / 1000;
}

void Util::DelayedCall(float delay, std::function<void()> action) {
  GameSceneAttachment::AttachCoroutine(WaitOnAction(delay, std::move(action)));
}

// Both parameters are taken by value, so the coroutine still owns them when it resumes after the
// wait.
engine::Routine Util::WaitOnAction(float delay, std::function<void()> to_do) {
  co_await engine::Seconds(delay);
  if (to_do) to_do();
}

// With left and top 0, cubes of 2 and spacing 1, the pitch is 3, so cell (1, 1) has its centre at
// (4, -4).
engine::Vec2 Util::GetPositionForGridIndex(int x, int y, float left, float top, float cube_size,
                                           float spacing) {
  const float pitch = cube_size + spacing;
  return {left + pitch * static_cast<float>(x) + cube_size / 2,
          top - pitch * static_cast<float>(y) - cube_size / 2};
}

// Both ends round up, so an even range keeps its length: 4 around 0 runs from ceil(-1.5) = -1 to
// ceil(1.5) = 2.
int Util::GetMinForRange(float range, float center) {
  return static_cast<int>(std::ceil(center - (range - 1) / 2));
}

int Util::GetMaxForRange(float range, float center) {
  return static_cast<int>(std::ceil(center + (range - 1) / 2));
}

std::string Util::ColorToHex(engine::Color color) { return fmt::format("{:06X}", color.ToRgb()); }

engine::Color Util::HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 6;
  if (hex.size() < kDigits) throw ArgumentException("A colour needs six hexadecimal digits.");
  std::uint32_t rgb = 0;
  const char* end = hex.data() + kDigits;
  // Parsing stops at the first character that is no hexadecimal digit, so "12G456" ends early and
  // throws. Text after the sixth digit is ignored.
  if (std::from_chars(hex.data(), end, rgb, 16).ptr != end) {
    throw FormatException("A colour needs six hexadecimal digits.");
  }
  return engine::Color::Rgb(rgb);
}

engine::Rect Util::GetScreen(const engine::Camera& camera, float depth) {
  const float left = camera.ScreenToWorld({0, 0}).x;
  const float right = camera.ScreenToWorld(engine::Screen::kSize).x;
  return {left, depth, std::abs(right - left), 0};
}

std::string Util::GetSystemRootDirectoryPath() { return Runtime().RootDirectory(); }

std::string Util::GetSystemDataDirectoryPath() { return Runtime().DataDirectory(); }

std::int64_t Util::GetAvailableBytes(const std::string& path) {
  return Runtime().AvailableBytes(path);
}

}  // namespace duovex::framework
