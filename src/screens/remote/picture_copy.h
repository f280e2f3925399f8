#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/offstage.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture_reader.h"

namespace duovex::screens {

// A picture kept in the player preferences: a PNG in Base64 under `name`, with the width and height
// it is shown at under `name` + "_w" and "_h". The PNG is made and read on the engine's offstage
// thread, and its text is kept short, so that no picture makes the preferences file large or slow
// to read; a picture whose PNG would be longer is kept at fewer pixels, and still shown as large.
struct PictureCopy {
  // The most characters of Base64 that a copy takes; a picture whose PNG would pass it is kept
  // smaller.
  static constexpr std::size_t kLargestCopy = 256 << 10;

  bool Exists() const;
  // Keeps a copy of the picture once it is encoded, and saves the preferences.
  engine::Offstage::Id Save(engine::Bitmap picture) const;
  // Removes the copy, and saves the preferences.
  void Drop() const;
  // The text to Read.
  std::string Stored() const;
  engine::Vec2 ShownSize() const;
  // Nothing when the text is damaged, longer than kLargestCopy or a picture outside the limits.
  // Any thread may call.
  static std::optional<engine::Bitmap> Read(const std::string& stored,
                                            const engine::PictureLimits& limits);

  std::string name;
};

}  // namespace duovex::screens
