/*
 * Defines the plain records that ad events pass to their listeners. A record about an ad joins a
 * base that is the same for every ad type with AdDetails, whose fields depend on the type. The
 * type is a template argument that the constructors also write into ad_type, so the two agree from
 * the start. Failure records add a message, which DefaultAdErrorMessage supplies when the sender
 * gives none.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/ads/ad_types.h"

// The records that the advertising service's events carry.
namespace duovex::contracts {

class ICustomContent;

// What an event says about the ad itself, which depends on its type.
template <AdType kType>
struct AdDetails {};

// Types without a specialization, such as BannerAd, get the empty struct above and carry no
// details.
template <>
struct AdDetails<AdType::InterstitialAd> {
  std::optional<std::string> surface_name;
};

template <>
struct AdDetails<AdType::RewardedAd> {
  std::optional<std::string> surface_name;
  bool did_receive_credit = false;  // Meaningful on dismissal.
  std::optional<std::string> impression_id;
};

// Not a template, so one function can take the records of different ad types by reference. A copy
// made as this type loses the details, and without a virtual destructor a record must not be
// deleted through it.
struct AdEventArgsBase {
  AdType ad_type;
  std::optional<std::string> stage;  // Where the ad SDK ran short of memory.
};

template <AdType kType>
struct AdEventArgs : AdEventArgsBase, AdDetails<kType> {
  explicit AdEventArgs(AdDetails<kType> details = {}, std::optional<std::string> at_stage = {})
      : AdEventArgsBase{kType, std::move(at_stage)}, AdDetails<kType>(std::move(details)) {}
};

// Picks the wording of the default message and also separates the record types, so a load failure
// can't be passed where a display failure is expected.
enum class AdFailure { kLoad, kDisplay, kMemoryThreshold };

// The text of a failure that came without one. It names the stage when one is given, even "".
std::string DefaultAdErrorMessage(AdType type, AdFailure failure,
                                  const std::optional<std::string>& stage);

struct AdFailedEventArgsBase : AdEventArgsBase {
  std::string error_message;
};

template <AdType kType, AdFailure kFailure>
struct AdFailedEventArgs : AdFailedEventArgsBase, AdDetails<kType> {
  explicit AdFailedEventArgs(AdDetails<kType> details = {})
      : AdFailedEventArgsBase{{kType, {}}, DefaultAdErrorMessage(kType, kFailure, {})},
        AdDetails<kType>(std::move(details)) {}

  // A given message is kept as it is, even an empty one. Otherwise the text has a stage part in
  // any case: without at_stage it reads "at stage ''", while the stage field itself stays unset.
  AdFailedEventArgs(AdDetails<kType> details, const std::optional<std::string>& at_stage,
                    const std::optional<std::string>& message = {})
      : AdFailedEventArgsBase{{kType, at_stage},
                              message.value_or(
                                  DefaultAdErrorMessage(kType, kFailure, at_stage.value_or("")))},
        AdDetails<kType>(std::move(details)) {}
};

template <AdType kType>
using AdFailedToLoadEventArgs = AdFailedEventArgs<kType, AdFailure::kLoad>;
template <AdType kType>
using AdFailedToDisplayEventArgs = AdFailedEventArgs<kType, AdFailure::kDisplay>;
template <AdType kType>
using AdFailedMemoryThresholdEventArgs = AdFailedEventArgs<kType, AdFailure::kMemoryThreshold>;

using BannerAdEventArgs = AdEventArgs<AdType::BannerAd>;
using BannerAdFailedToDisplayEventArgs = AdFailedToDisplayEventArgs<AdType::BannerAd>;
using BannerAdFailedMemoryThresholdEventArgs = AdFailedMemoryThresholdEventArgs<AdType::BannerAd>;

using InterstitialAdEventArgs = AdEventArgs<AdType::InterstitialAd>;
using InterstitialAdFailedToLoadEventArgs = AdFailedToLoadEventArgs<AdType::InterstitialAd>;
using InterstitialAdFailedToDisplayEventArgs = AdFailedToDisplayEventArgs<AdType::InterstitialAd>;
using InterstitialAdFailedMemoryThresholdEventArgs =
    AdFailedMemoryThresholdEventArgs<AdType::InterstitialAd>;

using PrestitialAdEventArgs = AdEventArgs<AdType::PrestitialAd>;
using PrestitialAdFailedToLoadEventArgs = AdFailedToLoadEventArgs<AdType::PrestitialAd>;
using PrestitialAdFailedToDisplayEventArgs = AdFailedToDisplayEventArgs<AdType::PrestitialAd>;

using RewardedAdEventArgs = AdEventArgs<AdType::RewardedAd>;
using RewardedAdFailedToLoadEventArgs = AdFailedToLoadEventArgs<AdType::RewardedAd>;
using RewardedAdFailedToDisplayEventArgs = AdFailedToDisplayEventArgs<AdType::RewardedAd>;
using RewardedAdFailedMemoryThresholdEventArgs =
    AdFailedMemoryThresholdEventArgs<AdType::RewardedAd>;

// Every field may be unset, so check before reading. The reward's value is text and needs parsing
// before any arithmetic.
struct RewardedAdCreditSuccessEventArgs {
  std::optional<std::string> slot_name;
  std::optional<std::string> surface_name;
  std::optional<std::string> reward_type;
  std::optional<std::string> reward_value;
  std::optional<std::string> reward_validity;
  std::optional<std::string> reward_validity_signature;  // Redeems the reward: never log it.
};

struct RewardedAdCreditFailureEventArgs {
  std::optional<std::string> slot_name;
  std::optional<std::string> surface_name;
  std::string error_code;
  std::string error_message;
};

struct CustomContentLoadEventArgs {
  std::optional<std::string> slot_name;
  // Unset and an empty list are different values here. The shared pointers keep the contents alive
  // for a listener that copies them.
  std::optional<std::vector<std::shared_ptr<ICustomContent>>> contents;
};

struct CustomContentFailedToLoadEventArgs {
  std::optional<std::string> slot_name;
  std::optional<std::string> error_message;
};

struct CustomContentHandleClickEventArgs {
  std::optional<std::string> slot_name;
  std::optional<std::string> line_item_id;
  std::optional<std::string> url_string;
};

// Inherits the click's own fields, so a listener can tell which click failed.
struct CustomContentFailedHandleClickEventArgs : CustomContentHandleClickEventArgs {
  std::optional<std::string> error_message;
};

struct SdkInitializedEventArgs {
  // False by default, so a record reports a failed start until the sender says otherwise.
  bool success = false;
};

struct TrackImpressionEventArgs {
  std::string impression_json_data;
  std::string source;
};

// Each field may be unset, which differs from being empty, and even value is text.
struct TrackCallEventArgs {
  std::optional<std::string> counter;
  std::optional<std::string> kingdom;
  std::optional<std::string> phylum;
  std::optional<std::string> clazz;
  std::optional<std::string> family;
  std::optional<std::string> genus;
  std::optional<std::string> value;
  std::optional<std::string> milestone;
};

}  // namespace duovex::contracts
