#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "support/date_time.h"

namespace duovex::engine {
class Camera;
}

namespace duovex::framework {

// Time stamps, a delayed call, grid and colour arithmetic, and storage queries.
struct Util {
  // Since the Unix epoch, in UTC.
  static std::int64_t GetTime();
  static std::int64_t GetUnixTimestampMS();
  // Takes the time's zone into account, unlike DateTimeExtensions::ToEpochSeconds.
  static std::int64_t GetTimestampFromDateTime(const support::DateTime& time);

  // Calls `action` after `delay` seconds of game time, in a later frame at the soonest. Nothing
  // cancels it, so the action must guard what it refers to.
  static void DelayedCall(float delay, std::function<void()> action);
  static engine::Routine WaitOnAction(float delay, std::function<void()> to_do);

  // The centre of a cell; columns grow rightwards and rows downwards.
  static engine::Vec2 GetPositionForGridIndex(int x, int y, float left, float top, float cube_size,
                                              float spacing);
  // The ends of a run of `range` whole numbers around `center`.
  static int GetMinForRange(float range, float center);
  static int GetMaxForRange(float range, float center);

  // "RRGGBB", without a prefix. Reading a shorter text, or other digits, throws.
  static std::string ColorToHex(engine::Color color);
  static engine::Color HexToColor(std::string_view hex);

  // What the camera sees at a depth, measured on the ground plane: x across and depth along y. The
  // view faces along the depth axis, so the rectangle has no height.
  static engine::Rect GetScreen(const engine::Camera& camera, float depth);

  // Ask the phone runtime that start-up hands in (AndroidRuntime); InvalidOperationException
  // before that.
  static std::string GetSystemRootDirectoryPath();
  static std::string GetSystemDataDirectoryPath();
  static std::int64_t GetAvailableBytes(const std::string& path);
};

}  // namespace duovex::framework
