/*
 * Writes pictures as GIF data through giflib, sending each one to the stream as it is added. Start
 * creates the giflib handle that AddFrame and Finish need, and the first picture fixes the size
 * and triggers the header, so the repeat count must be set by then. Each picture gets a palette of
 * its own: one is chosen from a sample, every pixel is mapped to it, and both go out together.
 * Write errors gather in one flag, which Finish reports.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gif_lib.h>

#include "screens/share/gif/igif_encoder.h"

namespace duovex::screens {
namespace {

constexpr int kPaletteSize = 256;
using Palette = std::array<GifColorType, kPaletteSize>;
using Pixels = std::span<const std::uint32_t>;

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. The top byte is dropped, so
// 0xFF336699 gives 0x33, 0x66, 0x99.
GifColorType ColorOf(std::uint32_t pixel) {
  return {GifByteType(pixel >> 16), GifByteType(pixel >> 8), GifByteType(pixel)};
}

Palette ChoosePalette(Pixels pixels, std::size_t sampling) {
  // Small pictures have too few pixels to skip any.
  if (pixels.size() < sampling * kPaletteSize) sampling = 1;
  std::vector<GifByteType> red, green, blue;
  for (std::size_t i = 0; i < pixels.size(); i += sampling) {
    const GifColorType color = ColorOf(pixels[i]);
    red.push_back(color.Red);
    green.push_back(color.Green);
    blue.push_back(color.Blue);
  }
  Palette palette{};
  int size = kPaletteSize;
  // The quantiser needs somewhere to put its indices, but they cover only the sampled pixels, so
  // MapToPalette works them out for the whole picture.
  std::vector<GifByteType> indices(red.size());
  GifQuantizeBuffer(red.size(), 1, &size, red.data(), green.data(), blue.data(), indices.data(),
                    palette.data());
  return palette;
}

GifByteType Nearest(const Palette& palette, GifColorType color) {
  const auto distance = [color](const GifColorType& entry) {
    const int r = entry.Red - color.Red, g = entry.Green - color.Green, b = entry.Blue - color.Blue;
    return r * r + g * g + b * b;
  };
  return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

// Also moves each entry to the commonest colour that it stands for: the quantiser keeps only five
// bits of a channel, which would shift the game's flat colours.
std::vector<GifByteType> MapToPalette(Pixels pixels, Palette& palette) {
  struct Use {
    GifByteType index = 0;
    int count = 0;
  };
  std::unordered_map<std::uint32_t, Use> uses;
  std::vector<GifByteType> indices(pixels.size());
  Use* use = nullptr;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // A run of equal pixels skips the lookup. The pointer stays good as the map grows, since
    // unordered_map never moves its elements.
    if (!use || pixels[i] != pixels[i - 1]) use = &uses[pixels[i]];
    if (use->count++ == 0) use->index = Nearest(palette, ColorOf(pixels[i]));
    indices[i] = use->index;
  }
  // Entries move only after the last Nearest call, or later searches would run against a changed
  // palette. An entry that serves one colour 500 times and another 20 times takes the first one
  // exactly, and both are shown in it.
  std::array<int, kPaletteSize> best_counts{};
  for (const auto& [pixel, used] : uses) {
    if (used.count <= best_counts[used.index]) continue;
    best_counts[used.index] = used.count;
    palette[used.index] = ColorOf(pixel);
  }
  return indices;
}

class GiflibEncoder : public IGifEncoder {
 public:
  ~GiflibEncoder() override {
    // With the stream forgotten, Write refuses the bytes that closing would send, so nothing
    // reaches a stream that may be gone.
    out_ = nullptr;
    if (gif_) EGifCloseFile(gif_, nullptr);
  }

  void Start(std::ostream& out) override {
    out_ = &out;
    gif_ = EGifOpen(this, &Write, nullptr);
    EGifSetGifVersion(gif_, true);
  }

  // A step of 0 would keep the loop in ChoosePalette from advancing.
  void SetQuality(int sampling) override { sampling_ = std::max(sampling, 1); }
  // Rounds to the format's hundredths of a second: 14 ms gives 1, 15 ms gives 2.
  void SetDelay(int milliseconds) override { hundredths_ = (milliseconds + 5) / 10; }
  void SetRepeat(int count) override { repeat_ = count; }

  void AddFrame(const engine::Bitmap& picture) override {
    if (width_ == 0) WriteHeader(picture.Width(), picture.Height());
    if (picture.Width() == width_ && picture.Height() == height_) {
      WriteImage(picture.Pixels());
    } else {
      WriteImage(picture.Scaled(width_, height_).Pixels());
    }
  }

  bool Finish() override {
    if (width_ == 0) WriteHeader(1, 1);
    // Closing writes the trailer, so it comes before the flush. The exchange keeps the destructor
    // from closing the handle again.
    Check(EGifCloseFile(std::exchange(gif_, nullptr), nullptr));
    return out_->flush() && !failed_;
  }

 private:
  // giflib takes a count other than the one it asked for as a failed write, hence the 0.
  static int Write(GifFileType* gif, const GifByteType* bytes, int count) {
    std::ostream* out = static_cast<GiflibEncoder*>(gif->UserData)->out_;
    return out && out->write(reinterpret_cast<const char*>(bytes), count) ? count : 0;
  }

  void Check(int result) { failed_ |= result == GIF_ERROR; }

  void WriteHeader(int width, int height) {
    width_ = width;
    height_ = height;
    Check(EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr));
    if (!repeat_) return;
    // The count is stored low byte first: 300 becomes 44, 1.
    const std::array<GifByteType, 3> loop{1, GifByteType(*repeat_), GifByteType(*repeat_ >> 8)};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
    Check(EGifPutExtensionBlock(gif_, loop.size(), loop.data()));
    Check(EGifPutExtensionTrailer(gif_));
  }

  void WriteImage(Pixels pixels) {
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, hundredths_, NO_TRANSPARENT_COLOR};
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()));

    Palette palette = ChoosePalette(pixels, sampling_);
    std::vector<GifByteType> indices = MapToPalette(pixels, palette);
    const ColorMapObject map{kPaletteSize, 8, false, palette.data()};
    Check(EGifPutImageDesc(gif_, 0, 0, width_, height_, false, &map));
    Check(EGifPutLine(gif_, indices.data(), static_cast<int>(indices.size())));
  }

  std::ostream* out_ = nullptr;
  GifFileType* gif_ = nullptr;
  int sampling_ = 10;
  int hundredths_ = 0;
  std::optional<int> repeat_;
  int width_ = 0;
  int height_ = 0;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<IGifEncoder> MakeGifEncoder() { return std::make_unique<GiflibEncoder>(); }

}  // namespace duovex::screens
