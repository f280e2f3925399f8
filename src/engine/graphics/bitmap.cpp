#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/image_library.h"
#include "engine/graphics/surface.h"

namespace duovex::engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  std::uint32_t value = 0;
  if (offset + length > bytes.size()) return 0;
  for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
  return value;
}

// The longer side that the header claims, read before any memory is spent on it; 0 if there is
// none.
std::uint32_t ClaimedSide(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature))
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool starts_frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (starts_frame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return 0;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Surface ViewAsSurface(const Bitmap& bitmap) {
  auto* pixels = const_cast<std::uint32_t*>(bitmap.Pixels().data());
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), 32,
                                             bitmap.Width() * 4, SDL_PIXELFORMAT_ARGB8888),
          SDL_FreeSurface};
}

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
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(bitmap.Pixels().data() + y * argb->w,
                static_cast<char*>(argb->pixels) + y * argb->pitch, argb->w * 4);
  }
  return bitmap;
}

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const std::uint32_t side = ClaimedSide(bytes);
  if (side == 0 || side > kMaxDecodedSide) return std::nullopt;
  const ImageLibrary* images = ImageLibrary::Get();
  if (!images) return std::nullopt;
  Bitmap bitmap = TakeSurface(
      images->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (bitmap.Empty()) return std::nullopt;
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  const ImageLibrary* images = ImageLibrary::Get();
  if (Empty() || !images) return "";
  return images->SavePNG_RW(ViewAsSurface(*this).get(), &stream, 0) == 0 ? png : "";
}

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
    return Scaled(std::max(width, (width_ + 1) / 2), std::max(height, (height_ + 1) / 2))
        .Scaled(width, height);
  }
  SDL_SoftStretchLinear(ViewAsSurface(*this).get(), nullptr, ViewAsSurface(scaled).get(), nullptr);
  return scaled;
}

}  // namespace duovex::engine
