#include "screens/remote/picture_copy.h"

#include "engine/io/preferences.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"

namespace duovex::screens {

using engine::Preferences;

bool PictureCopy::Exists() const { return Preferences::GetInt(name + "_w") != 0; }

void PictureCopy::Save(const engine::Bitmap& picture) const {
  Preferences::SetString(name, framework::EncodeBase64(picture.EncodePng()));
  Preferences::SetInt(name + "_w", picture.Width());
  Preferences::SetInt(name + "_h", picture.Height());
  Preferences::Save();
}

std::optional<engine::Bitmap> PictureCopy::Load() const {
  try {
    return engine::Bitmap::Decode(framework::DecodeBase64(Preferences::GetString(name)));
  } catch (const framework::FormatException&) {
    return std::nullopt;
  }
}

}  // namespace duovex::screens
