/*
 * Converts between Bitmap's packed pixels, SDL surfaces and encoded pictures, and resizes through
 * SDL. Encoding and decoding are left to WritePng and ReadPicture. TakeSurface copies a surface
 * in, while ViewAsSurface lends pixels out uncopied, which is how Scaled hands them to SDL.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/picture_reader.h"
#include "engine/graphics/surface.h"

namespace duovex::engine {

// The surface borrows the pixels, so the bitmap must outlive it, and a view of a const bitmap must
// only be read.
Surface ViewAsSurface(const Bitmap& bitmap) {
  auto* pixels = const_cast<std::uint32_t*>(bitmap.Pixels().data());
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), 32,
                                             bitmap.Width() * 4, SDL_PIXELFORMAT_ARGB8888),
          SDL_FreeSurface};
}

// Takes ownership: the surface is freed on every path. Null or a failed conversion gives an empty
// bitmap.
Bitmap TakeSurface(SDL_Surface* surface) {
  if (!surface) return {};
  const Surface original(surface, SDL_FreeSurface);
  // Straight into the bitmap, with no converted copy on the way; pictures with a palette take the
  // long way.
  if (Bitmap bitmap(surface->w, surface->h);
      !surface->format->palette &&
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(),
                        surface->w * 4) == 0) {
    return bitmap;
  }
  const Surface argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0),
                     SDL_FreeSurface);
  if (!argb) return {};
  Bitmap bitmap(argb->w, argb->h);
  // Row by row, as SDL may pad rows: the pitch can exceed width times 4, while the bitmap has no
  // gaps.
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(bitmap.Pixels().data() + y * argb->w,
                static_cast<char*>(argb->pixels) + y * argb->pitch, argb->w * 4);
  }
  return bitmap;
}

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  PictureRead read = ReadPicture(bytes, {});
  if (!read.error.empty()) return std::nullopt;
  return std::move(read.picture);
}

std::string Bitmap::EncodePng() const { return WritePng(*this); }

Color Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels_.at(static_cast<std::size_t>(y) * width_ + x);
  return Color::Rgb(pixel, (pixel >> 24) / 255.f);
}

Bitmap Bitmap::Scaled(int width, int height) const {
  if (width == width_ && height == height_) return *this;
  Bitmap scaled(width, height);
  if (Empty() || scaled.Empty()) return scaled;
  // Linear filtering looks at two pixels only, so a large reduction goes by halves.
  if (width_ > 2 * width || height_ > 2 * height) {
    // Each pass halves, rounding up, but stops at the target: 1000 to 200 goes through 500 and
    // 250, while a side at most twice its target reaches it in the first pass.
    return Scaled(std::max(width, (width_ + 1) / 2), std::max(height, (height_ + 1) / 2))
        .Scaled(width, height);
  }
  SDL_SoftStretchLinear(ViewAsSurface(*this).get(), nullptr, ViewAsSurface(scaled).get(), nullptr);
  return scaled;
}

}  // namespace duovex::engine
