/*
 * Records ad requests and lets a test decide how each shown ad ends. The test sets rewarded_ready
 * or interstitial_ready, the code under test calls a Show method, and the callbacks it passed wait
 * in a slot until FinishRewardedVideo or FinishInterstitial runs them. The public fields are both
 * the test's inputs and the record it checks. A show does not clear the ready flags, so they hold
 * until the test changes them.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/ads/iad_manager.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// An ad manager without ads. A show waits for its Finish call when that ad is marked ready, and
// otherwise fails at once.
class FakeAdManager : public framework::AbstractService, public contracts::IAdManager {
 public:
  FakeAdManager() : AbstractService("Test.FakeAdManager") {}

  bool CanShowRewardedVideo() override { return rewarded_ready; }
  void PrepareRewardedVideo() override { ++rewarded_prepares; }
  void ShowRewardedVideo(Callback on_success, FailureCallback on_failure,
                         std::optional<contracts::RewardedSurfaces> surface,
                         AnalyticsData data) override {
    // Recorded before the ready check, so a show that fails is listed too.
    rewarded_shows.emplace_back(surface, std::move(data));
    if (!rewarded_ready) {
      if (on_failure) on_failure(contracts::AdFailType::AdNotLoaded);
      return;
    }
    // There is one slot, so a second show before the Finish call replaces the callbacks of the
    // first.
    finish_rewarded_ = [on_success, on_failure](bool watched) {
      if (watched && on_success) on_success();
      if (!watched && on_failure) on_failure(contracts::AdFailType::AdSkipped);
    };
  }
  void NotifyRewardedAd(contracts::RewardedAdNotificationType flags,
                        std::optional<contracts::RewardedSurfaces> surface) override {
    notifications.emplace_back(flags, surface);
  }

  bool CanShowInterstitial() override { return interstitial_ready; }
  void PrepareInterstitial() override { ++interstitial_prepares; }
  void ShowInterstitial() override { ShowInterstitial({}, {}, {}, ""); }
  void ShowInterstitial(Callback on_continue) override {
    ShowInterstitial(std::move(on_continue), {}, {}, "");
  }
  // The other forms end here, so each show, ready or not, adds one entry to interstitial_sources.
  // The third callback is ignored.
  void ShowInterstitial(Callback on_continue, Callback on_success, Callback,
                        std::string source) override {
    interstitial_sources.push_back(std::move(source));
    if (!interstitial_ready) {
      // With no ad ready the caller still gets to go on, but on_success does not run and
      // interstitial_count stays as it was.
      if (on_continue) on_continue();
      return;
    }
    finish_interstitial_ = [on_continue, on_success] {
      if (on_continue) on_continue();
      if (on_success) on_success();
    };
  }
  void ShowInterstitialWithRules(std::string source, Callback on_continue) override {
    ShowInterstitial(std::move(on_continue), {}, {}, std::move(source));
  }

  void ShowBanner() override { banner_shown = true; }
  void HideBanner() override { banner_shown = false; }
  bool IsBannerShown() const override { return banner_shown; }
  void SetIsBannerShown(bool shown) override { banner_shown = shown; }

  bool IsRewardedVideoInProgress() const override { return finish_rewarded_ != nullptr; }
  int SessionInterstitialCount() const override { return interstitial_count; }
  int SessionW2ECount() const override { return w2e_count; }

  void FinishRewardedVideo(bool watched) {
    // Counted before the callbacks run, so they already see the new total: true adds 1, false adds
    // 0.
    w2e_count += watched;
    // The slot is emptied before its function is called, so a callback sees no video in progress
    // and can start another show without having it wiped. A show must be waiting, as calling an
    // empty std::function throws.
    std::exchange(finish_rewarded_, nullptr)(watched);
  }
  void FinishInterstitial() {
    ++interstitial_count;
    std::exchange(finish_interstitial_, nullptr)();
  }

  bool rewarded_ready = false;
  bool interstitial_ready = false;
  bool banner_shown = false;
  int rewarded_prepares = 0;
  int interstitial_prepares = 0;
  int interstitial_count = 0;
  int w2e_count = 0;
  std::vector<std::string> interstitial_sources;
  std::vector<std::pair<std::optional<contracts::RewardedSurfaces>, AnalyticsData>> rewarded_shows;
  std::vector<
      std::pair<contracts::RewardedAdNotificationType, std::optional<contracts::RewardedSurfaces>>>
      notifications;

 private:
  std::function<void(bool)> finish_rewarded_;
  Callback finish_interstitial_;
};

}  // namespace duovex::test
