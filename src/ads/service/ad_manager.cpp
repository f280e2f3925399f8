/*
 * Decides whether an ad may be shown now, hands the work to the advertising service, and turns the
 * outcome into callbacks, counters and analytics. A show with callbacks first creates a guard zone
 * around a finish handler and then shows through that zone. The handler reports the outcome and
 * then precaches the next ad. Precaching, banner calls and notifications go through OnceStarted,
 * so they take effect only if the service reports that it started.
 */
#include "ads/service/ad_manager.h"

#include <functional>
#include <utility>

#include "contracts/ads/iadvertising_service.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/isettings.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/time.h"

namespace duovex::ads::service {
namespace {

using contracts::AdFailType;
using contracts::GameServices;
using contracts::RewardedSurfaces;
using duovex::engine::Console;
using duovex::engine::Time;

contracts::IAdvertising& Ads() { return GameServices::GetAdvertising(); }

// Read anew on each call, so a changed setting counts from the next request. It governs
// interstitials and showing the banner; rewarded videos and hiding the banner do not ask for it.
bool AdsEnabled() {
  return GameServices::GetSettings().GetSettingBool(contracts::SettingsType::ADS_ENABLED);
}

// A refusal is an answer too.
bool AwaitsConsentAnswer() {
  const auto& consent = GameServices::GetComplianceServiceService();
  // Both parts are needed: where no compliance regime applies, a missing response must not hold
  // the banner back.
  return consent.IsAnyComplianceApplies() &&
         consent.GetCurrentComplianceConsentStatus() == contracts::ConsentStatus::NoResponse;
}

// Lets callers leave a callback empty, as ShowInterstitialWithRules does with a null on_failed.
template <class Function, class... Args>
void CallIfSet(const Function& callback, Args... args) {
  if (callback) callback(args...);
}

// If the service reports that it did not start, the step is dropped without a retry or a message.
// The step is moved into the callback, so it must hold copies of the locals it uses.
void OnceStarted(std::function<void()> step) {
  Ads().CreateGuardInitializationZone([step = std::move(step)](bool started) {
    if (started) step();
  });
}

// Does nothing for a null ad or for one that is already available.
void PrecacheIfNeeded(contracts::IAdTypeApiCacheable* ad) {
  if (ad && !ad->IsAvailable()) ad->Precache();
}

std::optional<std::string> SurfaceName(std::optional<RewardedSurfaces> surface) {
  return surface ? std::optional(support::EnumName(*surface)) : std::nullopt;
}

void TrackRewardVideo(const AdManager::AnalyticsData& data, const char* status,
                      const char* ad_load = nullptr) {
  contracts::EventData event;
  // The caller's pairs go in first and the fixed keys after them, so status and ad_load are set
  // last if data uses the same names.
  for (const auto& [key, value] : data) event.Set(key, value);
  event.Set("status", status);
  if (ad_load) event.Set("ad_load", ad_load);
  GameServices::GetAnalytics().TrackEvent("reward_video", event);
}

void TrackInterstitial(const std::string& source, const char* status) {
  GameServices::GetAnalytics().TrackEvent("interstitials",
                                          {{"source", source}, {"status", status}});
}

// Reports once, and then loads the next interstitial.
void ShowGuardedInterstitial(std::function<void(bool seen, bool failed_to_display)> on_outcome) {
  contracts::IAdTypeApiInterstitialAd* api = Ads().InterstitialAd();
  // With no interstitial API the outcome is reported at once as neither seen nor failed, so a
  // waiting caller still continues.
  if (!api) return on_outcome(false, false);
  // A non-null failure means the ad could not be displayed. Neither seen nor failure is a third
  // outcome, which callers must handle too.
  const auto finish = [api, on_outcome](bool seen, const auto*, const auto* failure) {
    on_outcome(seen, failure != nullptr);
    PrecacheIfNeeded(api);
  };
  api->CreateGuardFailedToDisplayZone(finish)->ShowIfAvailableOrPrecache();
}

}  // namespace

void AdManager::Start() {
  // Both ads are prepared as soon as the SDK reports that it is ready. PrepareInterstitial checks
  // the ads setting at that moment, not when Start runs.
  sdk_initialized_ = Ads().OnSdkInitialized().connect([this](const auto&) {
    PrepareInterstitial();
    PrepareRewardedVideo();
  });
}

bool AdManager::CanShowRewardedVideo() {
  // The initialization test comes first, so the ad is not touched before the service is up.
  return Ads().IsInitialized() && Ads().RewardedAd()->IsAvailable();
}

void AdManager::PrepareRewardedVideo() {
  OnceStarted([] { PrecacheIfNeeded(Ads().RewardedAd()); });
}

void AdManager::NotifyRewardedAd(contracts::RewardedAdNotificationType notification_type,
                                 std::optional<RewardedSurfaces> surface) {
  OnceStarted([=] { Ads().RewardedAd()->Notify(notification_type, SurfaceName(surface)); });
}

// Each call tracks one tap, whose ad_load tells how it ended: no_network, ad_not_loaded or
// ad_loaded. Offline, for example, on_failure gets NoInternet and the event carries status=tap and
// ad_load=no_network. Only the third case goes on to play.
void AdManager::ShowRewardedVideo(Callback on_success, FailureCallback on_failure,
                                  std::optional<RewardedSurfaces> surface, AnalyticsData data) {
  if (!duovex::engine::Device::IsNetworkReachable()) {
    CallIfSet(on_failure, AdFailType::NoInternet);
    return TrackRewardVideo(data, "tap", "no_network");
  }
  if (!CanShowRewardedVideo()) {
    // Starts a load for a later tap; this one still fails with AdNotLoaded.
    PrepareRewardedVideo();
    CallIfSet(on_failure, AdFailType::AdNotLoaded);
    return TrackRewardVideo(data, "tap", "ad_not_loaded");
  }
  TrackRewardVideo(data, "tap", "ad_loaded");
  // Sent before the ad is asked to show, so it precedes any display failure.
  TrackRewardVideo(data, "view_ad");
  PlayRewardedVideo(std::move(on_success), std::move(on_failure), surface, std::move(data));
}

void AdManager::PlayRewardedVideo(Callback on_success, FailureCallback on_failure,
                                  std::optional<RewardedSurfaces> surface, AnalyticsData data) {
  contracts::IAdTypeApiRewardedAd* api = Ads().RewardedAd();
  // The dismissal decides; the player does not wait for the credit's validation.
  const auto finish = [=, this](bool, const contracts::RewardedAdEventArgs* dismissal,
                                const auto*) {
    // Without a dismissal, as after a display failure, the pointer is null and the player gets
    // AdSkipped, just as when an ad is closed without credit.
    if (dismissal && dismissal->did_receive_credit) {
      CallIfSet(on_success);
      ++session_w2e_count_;
      TrackRewardVideo(data, "finish_ad");
    } else {
      CallIfSet(on_failure, AdFailType::AdSkipped);
    }
    // Cleared after the callbacks, which therefore still see a video in progress.
    rewarded_video_in_progress_ = false;
    PrecacheIfNeeded(api);
  };
  // Set before the show, so that an outcome arriving during that call is not overwritten
  // afterwards.
  rewarded_video_in_progress_ = true;
  api->CreateGuardFailedToDisplayZone(finish)->ShowIfAvailableOrPrecache(SurfaceName(surface));
}

bool AdManager::CanShowInterstitial() {
  return AdsEnabled() && Ads().IsInitialized() && Ads().InterstitialAd()->IsAvailable();
}

void AdManager::PrepareInterstitial() {
  if (AdsEnabled()) OnceStarted([] { PrecacheIfNeeded(Ads().InterstitialAd()); });
}

// Shows without a guard zone: no callback, analytics event or session count follows from this
// overload.
void AdManager::ShowInterstitial() {
  if (!CanShowInterstitial()) {
    Console::LogWarning("[AdManager]  ad not Available");
    return PrepareInterstitial();
  }
  Console::LogWarning("[AdManager]  Showing ad");
  Ads().InterstitialAd()->ShowIfAvailableOrPrecache();
}

void AdManager::ShowInterstitial(Callback on_continue) {
  if (!AdsEnabled()) return CallIfSet(on_continue);
  // Both flags are ignored, since the game must go on whether or not an ad appeared.
  ShowGuardedInterstitial([on_continue](bool, bool) { CallIfSet(on_continue); });
}

// With ads off, only on_continue runs and nothing is tracked. Otherwise on_continue comes first in
// every outcome, followed by on_success or, for a display failure alone, on_failed.
void AdManager::ShowInterstitial(Callback on_continue, Callback on_success, Callback on_failed,
                                 std::string source) {
  if (!AdsEnabled()) return CallIfSet(on_continue);
  TrackInterstitial(source, "ad_request");
  ShowGuardedInterstitial([=, this](bool seen, bool failed_to_display) {
    CallIfSet(on_continue);
    if (seen) {
      CallIfSet(on_success);
      // view_ad and close_ad are both sent here, when the outcome is known, with the count raised
      // between them.
      TrackInterstitial(source, "view_ad");
      ++session_interstitial_count_;
      TrackInterstitial(source, "close_ad");
    } else {
      TrackInterstitial(source, "ad_not_serve");
      // An ad that was merely not available is tracked as ad_not_serve but does not call
      // on_failed.
      if (failed_to_display) CallIfSet(on_failed);
    }
  });
}

void AdManager::ShowInterstitialWithRules(std::string source, Callback on_continue) {
  // The limit is inclusive: after an ad seen at 1000, a call at 1120 only continues, and one at
  // 1121 may show. The stored time starts at 0, so the first call of a session passes.
  if (Time::UnixSeconds() - previous_interstitial_show_time_ <= kInterstitialSpacingSeconds) {
    return CallIfSet(on_continue);
  }
  // Passed as on_success, so only an ad that was seen restarts the wait; a failed attempt leaves
  // the old time in place.
  const auto restart_spacing = [this] { previous_interstitial_show_time_ = Time::UnixSeconds(); };
  ShowInterstitial(std::move(on_continue), restart_spacing, nullptr, std::move(source));
}

void AdManager::ShowBanner() {
  // Checked when the call is made, before waiting for the service to start.
  if (!AdsEnabled() || AwaitsConsentAnswer()) return;
  OnceStarted([this] {
    Ads().BannerAd()->Show();
    banner_shown_ = true;
  });
}

void AdManager::HideBanner() {
  OnceStarted([this] {
    // With no banner in existence the shown flag is left as it was.
    if (!Ads().BannerAd()->Exists()) return;
    Ads().BannerAd()->Hide();
    banner_shown_ = false;
  });
}

}  // namespace duovex::ads::service
