#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/ads/ad_types.h"
#include "framework/services/iservice.h"
#include "support/ordered_map.h"

namespace duovex::contracts {

// The game's entry point for ads: the advertising service plus the rules of when an ad may show.
// Any callback may be empty, and may run before the call returns or many frames later, so guard
// it against its owner's end.
class IAdManager : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "AdManager";

  using Callback = std::function<void()>;
  using FailureCallback = std::function<void(AdFailType)>;
  using AnalyticsData = support::OrderedMap<std::string, std::string>;

  // Rewarded videos are the player's own choice, so they ignore the ads setting.
  virtual bool CanShowRewardedVideo() = 0;
  virtual void PrepareRewardedVideo() = 0;
  // Calls exactly one of the two. `data` goes into each "reward_video" event.
  virtual void ShowRewardedVideo(Callback on_success, FailureCallback on_failure,
                                 std::optional<RewardedSurfaces> surface = std::nullopt,
                                 AnalyticsData data = {}) = 0;
  virtual void NotifyRewardedAd(RewardedAdNotificationType notification_type,
                                std::optional<RewardedSurfaces> surface = std::nullopt) = 0;

  virtual bool CanShowInterstitial() = 0;
  virtual void PrepareInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  // `on_continue` runs once, whatever becomes of the ad.
  virtual void ShowInterstitial(Callback on_continue) = 0;
  // Also reports to analytics. After `on_continue` comes `on_success` when the ad was seen,
  // `on_failed` when it failed to display, and neither when there was no ad.
  virtual void ShowInterstitial(Callback on_continue, Callback on_success, Callback on_failed,
                                std::string source) = 0;
  // Only continues within two minutes of the last interstitial shown this way.
  virtual void ShowInterstitialWithRules(std::string source, Callback on_continue) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShown() const = 0;
  virtual void SetIsBannerShown(bool shown) = 0;

  virtual bool IsRewardedVideoInProgress() const = 0;

  // Since launch: interstitials seen to the end, and rewarded videos that paid.
  virtual int SessionInterstitialCount() const = 0;
  virtual int SessionW2ECount() const = 0;
};

}  // namespace duovex::contracts
