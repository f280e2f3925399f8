/*
 * Holds the names that the advertising code has to agree on: log categories, keys of the ads
 * context, slot groups, environments and analytics names. They are compile-time constants, apart
 * from LogCategory, which builds a new string at each call. AdsContext writes and reads its
 * settings through the same key constants, so changing a key's text here moves both sides
 * together. Text is an optional string, which lets callers tell a missing value from an empty one.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/ads/ad_types.h"
#include "support/enum_names.h"

namespace duovex::ads::service {

using contracts::AdSlotPickBehavior;
using contracts::AdType;
using Text = std::optional<std::string>;

// The prefix of the advertising service's log categories.
inline std::string LogCategory(std::string_view name) {
  // The view is turned into a string first because operator+ does not join a std::string and a
  // string_view before C++26.
  return "KelvraGames.Framework.Services.Advertising." + std::string(name);
}

namespace ads_consts {

inline constexpr std::string_view kSdkVersion = "5.2.0";

DUOVEX_ENUM(Mediator, MoPub, GAM);

namespace context {
inline constexpr std::string_view kName = "AdsContext";
inline constexpr std::string_view kKeyOmbrixAppId = "OmbrixAppId";
inline constexpr std::string_view kKeyAdmobAppIdentifier = "admobappidentifier";
inline constexpr std::string_view kKeyApplovinSdkKey = "applovinsdkkey";
inline constexpr std::string_view kKeyVungleAppId = "vungleappid";
inline constexpr std::string_view kKeyMoPubDefaultAdUnitId = "mopubDefaultAdUnitId";
inline constexpr std::string_view kKeyAdSlots = "adSlots";
inline constexpr std::string_view kKeyTestAdSlots = "testAdSlots";
inline constexpr std::string_view kKeyAdSlotPickBehavior = "adSlotsSelectBehaviors";
inline constexpr std::string_view kKeyConfigDefaultBannerPosition = "configDefaultBannerPosition";
inline constexpr std::string_view kKeyConfigAdapterBannerRotate = "configBannerAdaptiveRotate";
inline constexpr std::string_view kKeyConfigBannerHiddenLoad = "configBannerHiddenLoad";
inline constexpr std::string_view kKeyConfigContinueLoadingInterstitial =
    "configContinueLoadingInterstitial";
inline constexpr std::string_view kKeyConfigDefaultMediator = "configDefaultMediator";
inline constexpr std::string_view kKeyConfigAutomatedInAppPurchaseTrackingEnabled =
    "configAutomatedInAppPurchaseTrackingEnabled";
}  // namespace context

namespace ad_slot_group {
// Also selects the slots that have no group.
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kVarnox = "Varnox";
inline constexpr const char* kMoPub = "MoPub";
inline constexpr const char* kGam = "GAM";
inline constexpr const char* kHelium = "Helium";
// Leaves out kDefault and kVarnox. The elements are char pointers, so compare them by text: ==
// between two of them compares addresses.
inline constexpr std::array kMediators = {kMoPub, kGam, kHelium};
}  // namespace ad_slot_group

namespace environment {
inline constexpr std::string_view kStaging = "Staging";
inline constexpr std::string_view kProduction = "Production";
inline constexpr std::array kValues = {kStaging, kProduction};
}  // namespace environment

inline constexpr std::string_view kContextValidationError =
    "ATTENTION: ADVERTISING SERVICE CANNOT WORK DUE TO ERROR MESSAGE(S) ABOVE!";

// An ad type's name in analytics.
constexpr const char* AnalyticsInfo(AdType type) {
  // Indexed by the enumerator's numeric value, so the order here has to follow that of AdType. A
  // type added there needs a name here too: with five names, index 5 makes at() throw
  // std::out_of_range, or stops the build in a constant expression.
  constexpr std::array kInfo = {"BANNER", "INTERSTITIAL", "PRESTITIAL", "REWARDED_VID",
                                "CUSTOM_CONTENT"};
  return kInfo.at(static_cast<std::size_t>(type));
}

}  // namespace ads_consts

}  // namespace duovex::ads::service
