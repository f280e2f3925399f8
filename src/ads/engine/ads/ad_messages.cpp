/*
 * Describes, for each native ad message, which kind of ad and event it stands for and which values
 * follow the handle. FindAdMessage looks a method name up in a fixed table, and the layout it
 * returns goes with the message to AdBase::RaiseEventForNativeMessage. That calls Read to turn the
 * values into AdEventArgs.
 */
#include "ads/engine/ads/ad_messages.h"

#include <functional>
#include <map>

namespace duovex::ads::engine {
namespace {

using enum AdKind;
using enum AdEventType;
using enum AdMessageLayout::Field;

const std::map<std::string, AdMessageLayout, std::less<>>& Layouts() {
  // The fields in braces stand in the order the message carries them, as Read matches them by
  // position; swapping two would silently swap their values. The std::less<> comparator lets a
  // string_view be looked up without building a string.
  static const std::map<std::string, AdMessageLayout, std::less<>> layouts = {
      {"OnBannerAdDisplayed", {BannerAd, AdDisplayed}},
      {"OnBannerAdClicked", {BannerAd, AdClicked}},
      {"OnBannerAdFailedToDisplay", {BannerAd, AdFailedToDisplay}},
      {"OnBannerAdFailedMemoryThreshold", {BannerAd, AdFailedMemoryThreshold, {kStage}}},

      {"OnInterstitialAdLoaded", {InterstitialAd, AdLoaded}},
      {"OnInterstitialAdDisplayed", {InterstitialAd, AdDisplayed, {kSurfaceName}}},
      {"OnInterstitialAdClicked", {InterstitialAd, AdClicked, {kSurfaceName}}},
      {"OnInterstitialAdDismissed", {InterstitialAd, AdDismissed, {kSurfaceName}}},
      {"OnInterstitialAdSkipped", {InterstitialAd, AdSkipped}},
      {"OnInterstitialAdFailedToDisplay", {InterstitialAd, AdFailedToDisplay, {kSurfaceName}}},
      {"OnInterstitialAdFailedToLoad", {InterstitialAd, AdFailedToLoad}},
      {"OnInterstitialAdFailedMemoryThreshold",
       {InterstitialAd, AdFailedMemoryThreshold, {kStage, kSurfaceName}}},

      {"OnPrestitialAdLoaded", {PrestitialAd, AdLoaded}},
      {"OnPrestitialAdDisplayed", {PrestitialAd, AdDisplayed}},
      {"OnPrestitialAdClicked", {PrestitialAd, AdClicked}},
      {"OnPrestitialAdDismissed", {PrestitialAd, AdDismissed}},
      {"OnPrestitialAdSkipped", {PrestitialAd, AdSkipped}},
      {"OnPrestitialAdFailedToDisplay", {PrestitialAd, AdFailedToDisplay}},
      {"OnPrestitialAdFailedToLoad", {PrestitialAd, AdFailedToLoad}},
      {"OnPrestitialAdFailedMemoryThreshold", {PrestitialAd, AdFailedMemoryThreshold, {kStage}}},

      {"OnRewardedAdLoaded", {RewardedAd, AdLoaded, {kImpressionId}}},
      {"OnRewardedAdDisplayed", {RewardedAd, AdDisplayed, {kSurfaceName, kImpressionId}}},
      {"OnRewardedAdClicked", {RewardedAd, AdClicked, {kSurfaceName, kImpressionId}}},
      {"OnRewardedAdDismissed",
       {RewardedAd, AdDismissed, {kCreditFlag, kSurfaceName, kImpressionId}}},
      {"OnRewardedAdFailedToDisplay",
       {RewardedAd, AdFailedToDisplay, {kSurfaceName, kImpressionId}}},
      {"OnRewardedAdFailedToLoad", {RewardedAd, AdFailedToLoad}},
      {"OnRewardedAdFailedMemoryThreshold",
       {RewardedAd, AdFailedMemoryThreshold, {kStage, kSurfaceName}}},
  };
  return layouts;
}

}  // namespace

// Takes the values without the handle. For OnRewardedAdDismissed, "1", "shop", "42" give credit
// true, surface name "shop" and impression id "42".
std::optional<AdEventArgs> AdMessageLayout::Read(std::span<const std::string> values) const {
  // Too few values refuse the whole message, which the caller logs as malformed; surplus ones are
  // ignored.
  if (values.size() < fields.size()) return std::nullopt;
  AdEventArgs args;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    switch (fields[i]) {
      case kStage:
        args.stage = values[i];
        break;
      case kSurfaceName:
        args.surface_name = Utils::EmptyStringToNull(values[i]);
        break;
      case kCreditFlag:
        // Anything but exactly "1", even "true" or an empty value, means no credit.
        args.did_receive_credit = values[i] == "1";
        break;
      case kImpressionId:
        args.impression_id = values[i];
        break;
    }
  }
  return args;
}

// Null for an unknown name. Otherwise the pointer leads into the static table, which is never
// changed once built, so callers may keep it but must not delete it.
const AdMessageLayout* FindAdMessage(std::string_view method) {
  const auto layout = Layouts().find(method);
  return layout == Layouts().end() ? nullptr : &layout->second;
}

}  // namespace duovex::ads::engine
