/*
 * Finds a picture's orientation in raw EXIF bytes and maps it to a Turn. ExifTurn checks the
 * prefix, lets Notes settle the byte order, then walks the entries of the first block until the
 * orientation turns up. Offsets and counts come from the file, so Fits has to precede each Number.
 */
#include "engine/graphics/exif_turn.h"

#include <cstddef>
#include <cstdint>

namespace duovex::engine {
namespace {

// The length is given because the text holds zero bytes, at which a plain literal would end.
constexpr std::string_view kExifStart{"Exif\0\0", 6};
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryLength = 12;

// The notes behind the segment's start, in the byte order that their header names.
class Notes {
 public:
  explicit Notes(std::string_view bytes) : bytes_(bytes) {}

  bool ReadOrder() {
    if (bytes_.starts_with("II")) {
      intel_ = true;
    } else if (!bytes_.starts_with("MM")) {
      return false;
    }
    // These eight bytes also cover the offset of the first block, which ExifTurn reads at 4
    // without another check.
    return Fits(0, 8) && Number(2, 2) == 42;
  }
  bool Fits(std::size_t at, std::size_t length) const {
    // Subtracting, rather than adding at and length, keeps a huge offset from wrapping round.
    return at <= bytes_.size() && length <= bytes_.size() - at;
  }
  // `length` bytes at `at`, which Fits.
  std::uint32_t Number(std::size_t at, std::size_t length) const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
      // The most significant byte is taken first: 12 01 under "II" and 01 12 under "MM" both give
      // 0x0112.
      const auto byte = static_cast<unsigned char>(bytes_[at + (intel_ ? length - 1 - i : i)]);
      value = value << 8 | byte;
    }
    return value;
  }

 private:
  std::string_view bytes_;
  bool intel_ = false;
};

// Orientation 1 is the picture as stored; 2 to 8 are the others in the order that EXIF gives them.
constexpr Turn kTurns[] = {
    {},
    {.mirror_across = true},
    {.mirror_across = true, .mirror_down = true},
    {.mirror_down = true},
    {.transpose = true},
    {.transpose = true, .mirror_across = true},
    {.transpose = true, .mirror_across = true, .mirror_down = true},
    {.transpose = true, .mirror_down = true},
};

}  // namespace

Turn ExifTurn(std::string_view segment) {
  if (!segment.starts_with(kExifStart)) return {};
  Notes notes(segment.substr(kExifStart.size()));
  if (!notes.ReadOrder()) return {};
  const std::size_t first = notes.Number(4, 4);
  if (!notes.Fits(first, 2)) return {};
  const std::size_t count = notes.Number(first, 2);
  for (std::size_t entry = first + 2; entry < first + 2 + count * kEntryLength;
       entry += kEntryLength) {
    if (!notes.Fits(entry, kEntryLength)) return {};
    if (notes.Number(entry, 2) != kOrientationTag) continue;
    if (notes.Number(entry + 2, 2) != kShortType || notes.Number(entry + 4, 4) < 1) return {};
    // A short fills the first two bytes of the four-byte value field in either order; reading all
    // four under "MM" would turn 6 into 393216.
    const std::uint32_t orientation = notes.Number(entry + 8, 2);
    if (orientation < 1 || orientation > 8) return {};
    return kTurns[orientation - 1];
  }
  return {};
}

}  // namespace duovex::engine
