#pragma once

#include "support/enum_names.h"

// The enumerations that the advertising service and its callers share.
namespace duovex::contracts {

DUOVEX_ENUM(AdType, BannerAd, InterstitialAd, PrestitialAd, RewardedAd, CustomContent);

// How one of an ad type's slots becomes the current one. Ordered is round robin.
DUOVEX_ENUM(AdSlotPickBehavior, Randomized, Ordered, AlwaysFirst, Weighted);

// A static behaviour always yields the same slot, so it cannot move on to the next one.
constexpr bool IsStaticBehavior(AdSlotPickBehavior behavior) {
  return behavior == AdSlotPickBehavior::AlwaysFirst;
}

DUOVEX_ENUM(BannerPosition, TopCenter, Centered, BottomCenter);

// Why a rewarded video paid nothing.
DUOVEX_ENUM(AdFailType, NoInternet, AdNotLoaded, AdSkipped);

// Where the game offers a rewarded video. The ad SDK receives these names, spelling and all.
DUOVEX_ENUM(RewardedSurfaces, StartScreenEarnStar, GameOverEarnStar, ContiunePlay, W2E);

// Steps of a rewarded offer's funnel; combine them with `|`.
DUOVEX_ENUM(RewardedAdNotificationType, DidPrompt = 1, DidPromptAccept = 2, DidSurface = 4,
            DidSurfaceClick = 8, DidNotOfferAd = 16);

constexpr RewardedAdNotificationType operator|(RewardedAdNotificationType a,
                                               RewardedAdNotificationType b) {
  return static_cast<RewardedAdNotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(RewardedAdNotificationType flags, RewardedAdNotificationType flag) {
  return (flags | flag) == flags;
}

// What a screen reports when it presents an offer, and when the player taps it.
inline constexpr auto kRewardedOfferShown =
    RewardedAdNotificationType::DidPrompt | RewardedAdNotificationType::DidSurface;
inline constexpr auto kRewardedOfferTapped =
    RewardedAdNotificationType::DidPromptAccept | RewardedAdNotificationType::DidSurfaceClick;

}  // namespace duovex::contracts
