#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/service/adapter/iadvertising_internal.h"
#include "ads/service/adapter/ombrix_link.h"
#include "support/format.h"

namespace duovex::ads::service {

// What the adapter does alike for interstitials, prestitials and rewarded videos. An ad serves one
// show, so when its life ends it is destroyed before anyone hears of it.
template <AdType kType, class Interface = IAdvertisingInternalFullScreen<kType>>
class OmbrixFullScreen : public OmbrixPart<Interface> {
 public:
  OmbrixFullScreen(OmbrixLink& link, engine::AdKind kind, std::string_view label)
      : OmbrixPart<Interface>(link, label), kind_(kind), noun_(label.substr(0, label.find(' '))) {}

  AdEventSet<kType>& Events() final { return events_; }

  void Precache(const std::string& ad_slot) final {
    this->LogCall("Precaching", ad_slot);
    precached_slots_.push_back(ad_slot);
    PrecacheAd(ad_slot);
  }

  void Show(const std::string& ad_slot, const Text& surface_name) final {
    this->LogCall("Showing", ad_slot);
    ShowAd(ad_slot, surface_name);
  }

  void Destroy(const std::string& ad_slot) final {
    DestroyQuietly(ad_slot);
    events_.abandoned.emit(ad_slot);
  }

 protected:
  using EventType = engine::AdEventType;

  void Connect() override {
    for (const EventType type : support::EnumValues<EventType>()) {
      this->connections_ += this->Facade().On(kind_, type).connect(Bridge(type));
    }
  }

  auto Bridge(EventType type) {
    return [this, type](engine::AdBase& ad, const engine::AdEventArgs& args) {
      Pass(type, ad.SlotName(), args);
    };
  }

 private:
  virtual void PrecacheAd(const std::string& ad_slot) = 0;
  virtual void ShowAd(const std::string& ad_slot, const Text& surface_name) = 0;
  virtual void DestroyAd(const std::string& ad_slot) = 0;
  virtual contracts::AdDetails<kType> Details(const engine::AdEventArgs& args) const = 0;
  // For the event's debug line.
  virtual std::string Describe(EventType type, const engine::AdEventArgs& args) const = 0;

  void Pass(EventType type, std::string slot, const engine::AdEventArgs& args) {
    const bool low_memory = type == EventType::AdFailedMemoryThreshold;
    const bool unreported = low_memory || type == EventType::AdFailedToLoad;
    const bool ends =
        unreported || type == EventType::AdDismissed || type == EventType::AdFailedToDisplay;
    this->link_.logger.Debug(
        "On{0}{1}({2})", kType, support::EnumName(type).substr(2),
        low_memory ? support::Format("SurfaceName={0}, Stage={1}", args.surface_name, args.stage)
                   : Describe(type, args));

    const Text destroyed = ends ? DestroyPresentedAd() : Text();
    Raise(type, args);
    if (unreported) events_.abandoned.emit(slot);
    if (destroyed && destroyed != slot) events_.abandoned.emit(*destroyed);
  }

  void Raise(EventType type, const engine::AdEventArgs& args) {
    const contracts::AdDetails<kType> details = Details(Reported(type, args));
    const contracts::AdEventArgs<kType> plain(details);
    switch (type) {
      case EventType::AdLoaded:
        return events_.loaded.emit(plain);
      case EventType::AdDismissed:
        return events_.dismissed.emit(plain);
      case EventType::AdSkipped:
        return events_.skipped.emit(plain);
      case EventType::AdDisplayed:
        events_.displayed.emit(plain);
        return this->link_.Track(&AdUtility::TrackAdImpression, kType);
      case EventType::AdClicked:
        events_.clicked.emit(plain);
        return this->link_.Track(&AdUtility::TrackAdClick, kType);
      case EventType::AdFailedToDisplay:
        events_.failed_to_display.emit(DisplayFailure(details));
        return this->link_.Track(&AdUtility::TrackAdFailedToDisplay, kType);
      case EventType::AdFailedToLoad:
        return events_.failed_to_load.emit(contracts::AdFailedToLoadEventArgs<kType>());
      case EventType::AdFailedMemoryThreshold:
        return events_.failed_memory_threshold.emit({details, args.stage});
    }
  }

  // A low-memory refusal says nothing of credit or impression, and only a rewarded video has
  // anything to say of a load or a skip.
  static engine::AdEventArgs Reported(EventType type, const engine::AdEventArgs& args) {
    if (type == EventType::AdFailedMemoryThreshold) return {.surface_name = args.surface_name};
    const bool is_bare = type == EventType::AdLoaded || type == EventType::AdSkipped;
    return is_bare && kType != AdType::RewardedAd ? engine::AdEventArgs() : args;
  }

  // A rewarded video's text names a stage, an empty one.
  static auto DisplayFailure(const contracts::AdDetails<kType>& details) {
    using Failure = contracts::AdFailedToDisplayEventArgs<kType>;
    return kType == AdType::RewardedAd ? Failure(details, std::nullopt) : Failure(details);
  }

  // Takes the slot precached last, which is the ending ad's as long as the type has one slot.
  Text DestroyPresentedAd() {
    if (precached_slots_.empty()) return std::nullopt;
    const std::string slot = precached_slots_.back();
    precached_slots_.pop_back();
    this->link_.logger.Debug("Destroying the {0} ad because end of lifecycle.", noun_);
    DestroyQuietly(slot);
    return slot;
  }

  void DestroyQuietly(const std::string& ad_slot) {
    this->LogCall("Destroying", ad_slot);
    DestroyAd(ad_slot);
  }

  engine::AdKind kind_;
  std::string_view noun_;
  AdEventSet<kType> events_;
  std::vector<std::string> precached_slots_;
};

}  // namespace duovex::ads::service
