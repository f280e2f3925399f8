/*
 * Keeps a picture as text in the preferences and turns that text back into a bitmap. Save encodes
 * first, shrinking until the text fits, and writes the three keys only once a usable text has come
 * back. Reading is split in two: Stored fetches the text from the preferences, and Read decodes it
 * without touching them.
 */
#include "screens/remote/picture_copy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/io/preferences.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"

namespace duovex::screens {
namespace {

using engine::Bitmap;
using engine::Preferences;

// Each round shrinks the picture by the share that its text is too long, and a little more, as the
// text of noise shrinks with its pixels and that of flat colour by less.
std::string EncodeWithin(Bitmap picture, std::size_t longest, const std::stop_token& stop) {
  for (;;) {
    // Base64 spends four characters on three bytes, so a limit of 262,144 characters leaves
    // 196,608 bytes for the PNG.
    std::string text = framework::EncodeBase64(picture.EncodePng());
    if (text.size() <= longest || stop.stop_requested() || text.empty()) return text;
    // The square root turns a share of the pixels into a share of each side: a text four times too
    // long gives 0.95 * 0.5 = 0.475, so 1000 pixels become 475. The cap of 0.9 makes a text that
    // is barely too long still lose a tenth of each side per round.
    const double scale = std::clamp(0.95 * std::sqrt(double(longest) / text.size()), 0.25, 0.9);
    picture = picture.Scaled(std::max(1, int(picture.Width() * scale)),
                             std::max(1, int(picture.Height() * scale)));
  }
}

}  // namespace

bool PictureCopy::Exists() const { return Preferences::GetInt(name + "_w") != 0; }

engine::Offstage::Id PictureCopy::Save(Bitmap picture) const {
  // Taken before the picture is moved away, and before any shrinking, so that ShownSize gives the
  // original size.
  const int width = picture.Width(), height = picture.Height();
  return engine::Offstage::Run<std::string>(
      [picture = std::move(picture)](const std::stop_token& stop) mutable {
        return EncodeWithin(std::move(picture), kLargestCopy, stop);
      },
      [name = name, width, height](std::string text) {
        // A stopped encoding can hand back a text that is still too long. Nothing is written then,
        // and an earlier copy stays whole.
        if (text.empty() || text.size() > kLargestCopy) return;
        Preferences::SetString(name, text);
        Preferences::SetInt(name + "_w", width);
        Preferences::SetInt(name + "_h", height);
        Preferences::Save();
      });
}

void PictureCopy::Drop() const {
  for (const char* part : {"", "_w", "_h"}) Preferences::DeleteKey(name + part);
  Preferences::Save();
}

std::string PictureCopy::Stored() const { return Preferences::GetString(name); }

engine::Vec2 PictureCopy::ShownSize() const {
  return {static_cast<float>(Preferences::GetInt(name + "_w")),
          static_cast<float>(Preferences::GetInt(name + "_h"))};
}

std::optional<Bitmap> PictureCopy::Read(const std::string& stored,
                                        const engine::PictureLimits& limits) {
  // Checked first, so that an overlong text is refused without being decoded.
  if (stored.size() > kLargestCopy) return std::nullopt;
  try {
    engine::PictureRead read = engine::ReadPicture(framework::DecodeBase64(stored), limits);
    if (!read.error.empty()) return std::nullopt;
    return std::move(read.picture);
  } catch (const framework::FormatException&) {
    return std::nullopt;
  }
}

}  // namespace duovex::screens
