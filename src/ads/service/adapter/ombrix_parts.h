#pragma once

#include <memory>

#include "ads/engine/screen_facts.h"
#include "ads/service/adapter/iadvertising_internal.h"

// Each ad type's part of the adapter. It drives the ad engine for that type and turns the engine's
// events into the service's. The link must outlive it.
namespace duovex::ads::service {

class OmbrixLink;

std::unique_ptr<IAdvertisingInternalBannerAd> MakeOmbrixBanner(OmbrixLink& link,
                                                               const engine::ScreenFacts& screen);
std::unique_ptr<IAdvertisingInternalInterstitialAd> MakeOmbrixInterstitial(OmbrixLink& link);
std::unique_ptr<IAdvertisingInternalPrestitialAd> MakeOmbrixPrestitial(OmbrixLink& link);
std::unique_ptr<IAdvertisingInternalRewardedAd> MakeOmbrixRewarded(OmbrixLink& link);
std::unique_ptr<IAdvertisingInternalCustomContent> MakeOmbrixCustomContent(OmbrixLink& link);

}  // namespace duovex::ads::service
