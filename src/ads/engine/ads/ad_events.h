#pragma once

#include <array>
#include <cstddef>

#include "ads/engine/utils.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::ads::engine {

class AdBase;

DUOVEX_ENUM(AdKind, BannerAd, InterstitialAd, PrestitialAd, RewardedAd);

// What can happen to an ad. ad_messages.cpp says which of these each kind of ad has.
DUOVEX_ENUM(AdEventType, AdLoaded, AdDisplayed, AdClicked, AdDismissed, AdSkipped,
            AdFailedToDisplay, AdFailedToLoad, AdFailedMemoryThreshold);

// The fields that an event's message does not carry stay empty.
struct AdEventArgs {
  Text stage;  // Where the SDK ran short of memory.
  Text surface_name;
  bool did_receive_credit = false;
  Text impression_id;
};

// The ad stays valid until the last listener returns, even if one of them destroys it.
using AdEvent = support::Signal<AdBase&, const AdEventArgs&>;

class AdEvents {
 public:
  AdEvent& operator[](AdEventType type) { return events_.at(static_cast<std::size_t>(type)); }

 private:
  std::array<AdEvent, static_cast<std::size_t>(AdEventType::AdFailedMemoryThreshold) + 1> events_;
};

}  // namespace duovex::ads::engine
