/*
 * Downloads an offer image and hands the picture to a callback, with wrappers that fit texture and
 * sprite callbacks to the one type the download takes.
 */
#include "ads/service/api/offer_image.h"

#include <optional>
#include <string>
#include <utility>

#include "ads/engine/engine_web_request_helper.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/io/http.h"
#include "support/format.h"

namespace duovex::ads::service {

using duovex::engine::Bitmap;
using OfferImage = contracts::IAdTypeApiOfferImage;

void RequestImageTexture(const Text& url, OfferPictureCallback on_success,
                         OfferImage::FailureCallback on_fail, const framework::Logger& logger) {
  // The callbacks are captured by copy because the download ends after this call has returned; the
  // logger is captured by reference and must live until then.
  duovex::engine::Http::DownloadPicture(
      url.value_or(""), engine::kOfferImageLimits,
      [=, &logger](std::optional<Bitmap> picture, const std::string& error) {
        if (picture) {
          if (on_success) on_success(std::move(*picture));
          return;
        }
        const std::string message =
            support::Format("Retrieve Image URL '{0}'. Error: '{1}'", url, error);
        logger.Error(message);
        if (on_fail) on_fail(message);
      });
}

OfferPictureCallback AsTexture(OfferImage::TextureCallback on_success) {
  // A lambda around an empty std::function would itself count as callable and throw when run, so
  // emptiness is passed on for the download's own check to see.
  if (!on_success) return nullptr;
  return [on_success](const Bitmap& picture) { on_success(picture); };
}

OfferPictureCallback AsSprite(OfferImage::SpriteCallback on_success) {
  if (!on_success) return nullptr;
  return [on_success](Bitmap picture) {
    on_success(duovex::engine::Sprite::FromBitmap(std::move(picture)));
  };
}

}  // namespace duovex::ads::service
