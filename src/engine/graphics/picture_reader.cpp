/*
 * Tells a picture's kind by its first bytes, hands it to the reader for that kind, and holds the
 * size arithmetic the PNG reader uses once the header is read. SizeRefusal has to come before
 * ShownSize, which casts the sides to int and divides by them.
 */
#include "engine/graphics/picture_reader.h"

#include <algorithm>
#include <cmath>

#include <malloc.h>

#include <fmt/format.h>

#include "engine/graphics/picture_formats.h"

namespace duovex::engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

}  // namespace

namespace pictures {

std::string SizeRefusal(std::uint32_t width, std::uint32_t height, const PictureLimits& limits) {
  if (width == 0 || height == 0) return "The picture has no pixels";
  if (std::max(width, height) <= static_cast<std::uint32_t>(limits.largest_side)) return "";
  return fmt::format("The picture is {} by {}, larger than the {} it may be", width, height,
                     limits.largest_side);
}

Size ShownSize(std::uint32_t width, std::uint32_t height, const PictureLimits& limits) {
  const Size whole{static_cast<int>(width), static_cast<int>(height)};
  if (limits.fit_width <= 0 || limits.fit_height <= 0) return whole;
  // The 1.0 keeps a small picture from being enlarged. A picture of 4000 by 1000 in a box of 1000
  // by 500 takes min(1, 0.25, 0.5) and comes out at 1000 by 250.
  const double scale = std::min(
      {1.0, double(limits.fit_width) / whole.width, double(limits.fit_height) / whole.height});
  if (scale == 1) return whole;
  // A line of 2000 by 1 in a box of 100 by 100 would round to a height of 0; the max keeps one
  // row.
  return {std::max(1, int(std::lround(whole.width * scale))),
          std::max(1, int(std::lround(whole.height * scale)))};
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace pictures

PictureRead ReadPicture(std::string_view bytes, const PictureLimits& limits,
                        const std::stop_token& stop) {
  PictureRead read;
  if (bytes.starts_with(kPngSignature)) {
    read = pictures::ReadPng(bytes, limits, stop);
  } else if (limits.takes_jpeg && bytes.starts_with(kJpegSignature)) {
    read = pictures::ReadJpeg(bytes, limits, stop);
  } else {
    return {.error = limits.takes_jpeg ? "Neither a PNG nor a JPEG" : "Not a PNG"};
  }
  // The PNG reader reports a stopped read as damage, so the stop is asked about here and overrides
  // whatever came back, even a whole picture.
  if (stop.stop_requested()) return {.error = "Stopped"};
  return read;
}

}  // namespace duovex::engine
