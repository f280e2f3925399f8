#pragma once

#include <functional>

#include "ads/service/ads_consts.h"
#include "contracts/ads/iad_type_api.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

// Is handed the downloaded picture to keep, so that no copy of its pixels is made on the way.
using OfferPictureCallback = std::function<void(duovex::engine::Bitmap)>;

// Downloads an ad's offer image. One of the callbacks, either of which may be empty, runs in a
// later frame. The address is the ad SDK's, so anything but http and https fails.
void RequestImageTexture(const Text& url, OfferPictureCallback on_success,
                         contracts::IAdTypeApiOfferImage::FailureCallback on_fail,
                         const framework::Logger& logger);

OfferPictureCallback AsTexture(contracts::IAdTypeApiOfferImage::TextureCallback on_success);
OfferPictureCallback AsSprite(contracts::IAdTypeApiOfferImage::SpriteCallback on_success);

}  // namespace duovex::ads::service
