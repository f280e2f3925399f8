#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace duovex::engine {

// Pixels in memory, as 0xAARRGGBB with straight alpha, top row first.
class Bitmap {
 public:
  static constexpr int kMaxDecodedSide = 4096;

  Bitmap() = default;
  Bitmap(int width, int height, std::uint32_t fill = 0);

  // A PNG or a JPEG; nothing for other data or a picture larger than kMaxDecodedSide. ReadPicture
  // takes limits of its own.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  std::span<std::uint32_t> Pixels() { return pixels_; }
  std::span<const std::uint32_t> Pixels() const { return pixels_; }
  Color At(int x, int y) const;

  Bitmap Scaled(int width, int height) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace duovex::engine
