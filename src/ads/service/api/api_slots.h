#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/service/ads_consts.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

class AdSlotManager;
class AdvertisingService;
class IAdvertisingInternalBase;

// What every ad-type API does about slots: it checks that a call may go ahead, finds the slot to
// work on, switches slots, and destroys the ads of slots left behind when it is next asked to.
class ApiSlots {
 public:
  ApiSlots(AdType type, AdvertisingService& service, IAdvertisingInternalBase& adapter,
           AdSlotManager& slot_manager);

  // The slot to work on; nothing, and a log line that says why, when the call is refused.
  Text Resolve();
  // Resolve, and a debug line for an accepted call. {0} is the ad type and {1} the slot.
  template <class... Args>
  Text Accept(std::string_view debug_line, const Args&... args) {
    const Text slot = Resolve();
    if (slot) logger_.Debug(debug_line, type_, slot, args...);
    return slot;
  }

  bool NextAdSlot(std::optional<AdSlotPickBehavior> behavior, const Text& group_name);
  bool SetActiveAdSlot(const std::string& ad_slot);

  bool Exists();
  // Destroys the current slot's ad, and then those left behind.
  void Destroy(std::string_view debug_line);
  void DestroyScheduledAdSlots();

  framework::Logger& Log() const { return logger_; }

 private:
  bool IsReady();
  void LogNoSlots() const;
  void LeaveBehind(const Text& previous, const std::string& current);
  void Unschedule(const std::string& ad_slot);

  AdType type_;
  AdvertisingService& service_;
  IAdvertisingInternalBase& adapter_;
  AdSlotManager& slot_manager_;
  framework::Logger& logger_;
  std::vector<std::string> scheduled_to_destroy_;
};

}  // namespace duovex::ads::service
