#pragma once

#include "ads/service/ads_consts.h"
#include "contracts/ads/iad_type_api.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

// Downloads an ad's offer image. One of the callbacks, either of which may be empty, runs in a
// later frame. The address is the ad SDK's, so anything but http and https fails.
void RequestImageTexture(const Text& url,
                         contracts::IAdTypeApiOfferImage::TextureCallback on_success,
                         contracts::IAdTypeApiOfferImage::FailureCallback on_fail,
                         const framework::Logger& logger);

contracts::IAdTypeApiOfferImage::TextureCallback AsSprite(
    contracts::IAdTypeApiOfferImage::SpriteCallback on_success);

}  // namespace duovex::ads::service
