/*
 * Decides for each API call whether it may go ahead and on which slot. Calls pass IsReady first,
 * then consult the repository that the slot manager has active. Switching slots does not destroy
 * the old slot's ad; its name goes into scheduled_to_destroy_ and waits for the next Destroy or
 * DestroyScheduledAdSlots. A slot that returns to use is taken off that list, so its ad survives.
 */
#include "ads/service/api/api_slots.h"

#include <algorithm>
#include <utility>

#include "ads/service/adapter/iadvertising_internal.h"
#include "ads/service/advertising_service.h"
#include "ads/service/slots/ad_slot_manager.h"
#include "support/text.h"

namespace duovex::ads::service {
namespace {

// Gives the log category its last part, such as "AdTypeApiRewardedAd" for RewardedAd.
std::string ApiName(AdType type) {
  return type == AdType::CustomContent ? "CustomContentApi" : "AdTypeApi" + support::EnumName(type);
}

}  // namespace

ApiSlots::ApiSlots(AdType type, AdvertisingService& service, IAdvertisingInternalBase& adapter,
                   AdSlotManager& slot_manager)
    : type_(type),
      service_(service),
      adapter_(adapter),
      slot_manager_(slot_manager),
      logger_(framework::Logger::Factory::Create(LogCategory(ApiName(type)))) {}

// The order picks the log line: an invalid context can never become initialized, so it is reported
// before the advice to wait. Custom content is exempt from the disabled check and keeps working
// while ads are off.
bool ApiSlots::IsReady() {
  if (!service_.IsInternalAdapterValidated()) {
    logger_.Debug("Cannot execute this API due to Context Validation failed.");
  } else if (!service_.IsInitialized()) {
    logger_.Warn("{0} is not ready to use any API. Wait for initialization.", ApiName(type_));
  } else if (type_ != AdType::CustomContent && service_.IsDisabled()) {
    logger_.Warn("Cannot make any API calls because Ads are currently DISABLED.");
  } else {
    return true;
  }
  return false;
}

void ApiSlots::LogNoSlots() const {
  logger_.Error("'{0}' AdType has not slots declared in '{1}' context.", type_,
                ads_consts::context::kName);
}

// The current slot wins; the service's pick behaviour is consulted only when there is none. An
// empty name counts as no slot, so callers never get an empty string.
Text ApiSlots::Resolve() {
  if (!IsReady()) return std::nullopt;
  AdSlotRepository& slots = slot_manager_.Active();
  Text slot = slots.GetCurrent(type_);
  if (!slot) slot = slots.Get(type_, service_.PickBehavior());
  if (!support::IsNullOrEmpty(slot)) return slot;
  LogNoSlots();
  return std::nullopt;
}

bool ApiSlots::NextAdSlot(std::optional<AdSlotPickBehavior> behavior, const Text& group_name) {
  if (!IsReady()) return false;
  const AdSlotPickBehavior pick = behavior.value_or(service_.PickBehavior());
  // A static behaviour does not advance, so it is refused before the repository is touched.
  if (IsStaticBehavior(pick)) {
    logger_.Warn(
        "Cannot execute NextAdSlot because Picking Behavior '{0}' is static. It should have been "
        "provide non-static picking behavior with a parameter or with a service configuration.",
        pick);
    return false;
  }
  AdSlotRepository& slots = slot_manager_.Active();
  // Must be read before Next, which changes the current slot.
  const Text previous = slots.GetCurrent(type_);
  if (!slots.Next(type_, pick, group_name)) {
    LogNoSlots();
    return false;
  }
  const std::string current = slots.GetCurrent(type_).value();
  LeaveBehind(previous, current);
  logger_.Debug("New AdSlot '{0}' activated for any Ad Process for AdType '{1}'", current, type_);
  return true;
}

bool ApiSlots::SetActiveAdSlot(const std::string& ad_slot) {
  if (!IsReady()) return false;
  if (ad_slot.empty()) {
    logger_.Error("AdSlot Value cannot be an Empty String or Null.");
    return false;
  }
  // The ordinary repository is asked first, so a name found in both counts as an ordinary slot.
  const bool is_test = !slot_manager_.Repository().Exists(type_, ad_slot);
  AdSlotRepository& slots = is_test ? slot_manager_.TestRepository() : slot_manager_.Repository();
  // A test slot is accepted only in an ad-hoc build and only if it is declared for this type.
  if (is_test && !(service_.IsAdhoc() && slots.Exists(type_, ad_slot))) {
    logger_.Debug("AdSlot '{0}' definition is not exists in Context. Cannot switch to it.",
                  ad_slot);
    return false;
  }
  const Text previous = slots.GetCurrent(type_);
  // Being current is not enough to stop here. If the slot is current in the repository that is not
  // active, the call goes on so that SetTestMode can switch over. False therefore also means that
  // nothing had to change.
  if (previous == ad_slot && &slots == &slot_manager_.Active()) return false;
  LeaveBehind(previous, ad_slot);
  slots.SetCurrent(type_, ad_slot);
  slot_manager_.SetTestMode(is_test);
  return true;
}

// Moving from A to B schedules A. Moving back to A takes A off the list and schedules B.
void ApiSlots::LeaveBehind(const Text& previous, const std::string& current) {
  // A slot that comes back into use keeps its ad.
  Unschedule(current);
  if (support::IsNullOrEmpty(previous) || previous == current) return;
  // Keeps each name in the list once, so its ad is destroyed once.
  if (std::ranges::count(scheduled_to_destroy_, *previous) > 0) return;
  logger_.Debug("Scheduling AdSlot to Destroy later: '{0}'", previous);
  scheduled_to_destroy_.push_back(*previous);
}

void ApiSlots::Unschedule(const std::string& ad_slot) {
  if (std::erase(scheduled_to_destroy_, ad_slot) > 0) {
    logger_.Debug("Removing '{0}' adSlot from scheduling list", ad_slot);
  }
}

// A refused call gives false as well, so false does not prove that the ad is absent.
bool ApiSlots::Exists() {
  const Text slot = Resolve();
  return slot && adapter_.Exists(*slot);
}

void ApiSlots::Destroy(std::string_view debug_line) {
  const Text slot = Accept(debug_line);
  if (!slot) return;
  // Takes the current slot off the list first, or the last step could destroy it a second time.
  Unschedule(*slot);
  adapter_.Destroy(*slot);
  DestroyScheduledAdSlots();
}

void ApiSlots::DestroyScheduledAdSlots() {
  // Nothing is left to destroy once the adapter has let go of the ad engine.
  if (!service_.IsInitialized()) return;
  // The exchange empties the member before the loop starts. The loop runs over its own copy, so a
  // change to the list during adapter_.Destroy cannot invalidate it.
  for (const std::string& slot : std::exchange(scheduled_to_destroy_, {})) {
    logger_.Debug("Executing scheduled destroy process for adSlot '{0}'", slot);
    adapter_.Destroy(slot);
  }
}

}  // namespace duovex::ads::service
