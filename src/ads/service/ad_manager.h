/*
 * Declares the ad manager that the game reaches through IAdManager, along with the state it keeps
 * for one session. Start hooks the SDK's initialization and Destroy unhooks it; between them the
 * show methods update the flags, counters and last show time that the getters and the spacing rule
 * read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/ads/iad_manager.h"
#include "framework/services/abstract_service.h"
#include "support/signal.h"

namespace duovex::ads::service {

// The game's rules for ads, on top of the advertising service: the player's ads setting, consent
// for the banner, the spacing of interstitials, and the analytics of each show. Nothing is stored.
class AdManager : public framework::AbstractService, public contracts::IAdManager {
 public:
  // An interstitial under the spacing rule needs strictly more than this many seconds since the
  // last one seen.
  static constexpr std::int64_t kInterstitialSpacingSeconds = 120;

  AdManager() : AbstractService("KelvraGames.Framework.Services.AdManager") {}

  void Start() override;
  void Destroy() override { sdk_initialized_.Disconnect(); }

  bool CanShowRewardedVideo() override;
  void PrepareRewardedVideo() override;
  void ShowRewardedVideo(Callback on_success, FailureCallback on_failure,
                         std::optional<contracts::RewardedSurfaces> surface,
                         AnalyticsData data) override;
  void NotifyRewardedAd(contracts::RewardedAdNotificationType notification_type,
                        std::optional<contracts::RewardedSurfaces> surface) override;

  bool CanShowInterstitial() override;
  void PrepareInterstitial() override;
  void ShowInterstitial() override;
  void ShowInterstitial(Callback on_continue) override;
  void ShowInterstitial(Callback on_continue, Callback on_success, Callback on_failed,
                        std::string source) override;
  void ShowInterstitialWithRules(std::string source, Callback on_continue) override;

  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShown() const override { return banner_shown_; }
  // Changes the flag alone; no banner is shown or hidden.
  void SetIsBannerShown(bool shown) override { banner_shown_ = shown; }

  bool IsRewardedVideoInProgress() const override { return rewarded_video_in_progress_; }
  int SessionInterstitialCount() const override { return session_interstitial_count_; }
  int SessionW2ECount() const override { return session_w2e_count_; }

 private:
  // Expects an available ad: ShowRewardedVideo checks that, and tracks the tap and the view,
  // before calling it.
  void PlayRewardedVideo(Callback on_success, FailureCallback on_failure,
                         std::optional<contracts::RewardedSurfaces> surface, AnalyticsData data);

  bool banner_shown_ = false;
  // True from the moment a rewarded video is asked to show until its outcome has been handled.
  bool rewarded_video_in_progress_ = false;
  // Counts seen interstitials from the overload that takes a source, which
  // ShowInterstitialWithRules also uses. The other overloads leave it alone.
  int session_interstitial_count_ = 0;
  int session_w2e_count_ = 0;
  // Unix seconds, written only through ShowInterstitialWithRules; 0 means no ad has restarted the
  // spacing yet.
  std::int64_t previous_interstitial_show_time_ = 0;
  support::ScopedConnection sdk_initialized_;
};

}  // namespace duovex::ads::service
