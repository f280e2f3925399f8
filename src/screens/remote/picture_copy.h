#pragma once

#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"

namespace duovex::screens {

// A picture kept in the player preferences: a PNG in Base64 under `name`, with its width and height
// under `name` + "_w" and "_h".
struct PictureCopy {
  bool Exists() const;
  void Save(const engine::Bitmap& picture) const;
  // Nothing when the copy is damaged.
  std::optional<engine::Bitmap> Load() const;

  std::string name;
};

}  // namespace duovex::screens
