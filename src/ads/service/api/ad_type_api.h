/*
 * Supplies the part that the public ad APIs have in common, as templates over the ad type, the
 * public interface and the adapter part. Slot calls and Destroy go to ApiSlots, which decides
 * whether a call may proceed. Event getters go straight to the adapter's signals, so listeners can
 * connect before the SDK is initialized or while ads are disabled.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/service/adapter/iadvertising_internal.h"
#include "ads/service/api/api_slots.h"
#include "contracts/ads/iad_type_api.h"

namespace duovex::ads::service {

// ApiSlots::Accept fills {0} with the ad type and {1} with the slot.
inline constexpr std::string_view kShowingLine = "[{0}] Showing Ad '{1}' with Standard API.";
inline constexpr std::string_view kDestroyingLine = "[{0}] Destroying Ad '{1}' with Standard API.";

// The base of all five APIs. An API holds no ad state and no listeners: both are its adapter's.
template <AdType kType, class Interface, class Adapter>
class AdTypeApiAbstract : public Interface {
 public:
  AdTypeApiAbstract(AdvertisingService& service, Adapter& adapter, AdSlotManager& slot_manager)
      : adapter_(adapter), slots_(kType, service, adapter, slot_manager) {}

  bool NextAdSlot(std::optional<AdSlotPickBehavior> behavior, const Text& group_name) override {
    return slots_.NextAdSlot(behavior, group_name);
  }
  bool SetActiveAdSlot(const std::string& ad_slot) override {
    return slots_.SetActiveAdSlot(ad_slot);
  }
  bool Exists() override { return slots_.Exists(); }

 protected:
  // A reference only, so the adapter must outlive the API.
  Adapter& adapter_;
  ApiSlots slots_;
};

// The base of the four that show ads.
template <AdType kType, class Interface, class Adapter>
class AdTypeApi : public AdTypeApiAbstract<kType, Interface, Adapter> {
 public:
  using AdTypeApiAbstract<kType, Interface, Adapter>::AdTypeApiAbstract;

  AdType Type() const override { return kType; }
  // The base class depends on the template parameters, so its members are found only through
  // this->.
  void Destroy() override { this->slots_.Destroy(kDestroyingLine); }

  AdSignal<contracts::AdEventArgs<kType>>& OnDisplayed() override {
    return this->adapter_.Events().displayed;
  }
  AdSignal<contracts::AdEventArgs<kType>>& OnClicked() override {
    return this->adapter_.Events().clicked;
  }
  AdSignal<contracts::AdFailedToDisplayEventArgs<kType>>& OnFailedToDisplay() override {
    return this->adapter_.Events().failed_to_display;
  }
};

}  // namespace duovex::ads::service
