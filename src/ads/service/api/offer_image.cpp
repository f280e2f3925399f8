#include "ads/service/api/offer_image.h"

#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/io/http.h"
#include "support/format.h"

namespace duovex::ads::service {

using duovex::engine::Bitmap;
using OfferImage = contracts::IAdTypeApiOfferImage;

void RequestImageTexture(const Text& url, OfferImage::TextureCallback on_success,
                         OfferImage::FailureCallback on_fail, const framework::Logger& logger) {
  duovex::engine::Http::DownloadPicture(
      url.value_or(""), [=, &logger](std::optional<Bitmap> picture, const std::string& error) {
        if (picture) {
          if (on_success) on_success(*picture);
          return;
        }
        const std::string message =
            support::Format("Retrieve Image URL '{0}'. Error: '{1}'", url, error);
        logger.Error(message);
        if (on_fail) on_fail(message);
      });
}

OfferImage::TextureCallback AsSprite(OfferImage::SpriteCallback on_success) {
  if (!on_success) return nullptr;
  return [on_success](const Bitmap& picture) {
    on_success(duovex::engine::Sprite::FromBitmap(picture));
  };
}

}  // namespace duovex::ads::service
