#pragma once

#include <utility>

#include "ads/service/slots/ad_slot_repository.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

// The ordinary slots and the test slots, and the switch that says which are in use.
class AdSlotManager {
 public:
  AdSlotManager(AdSlotMap ad_slots, AdSlotMap test_ad_slots)
      : repository_(std::move(ad_slots)), test_repository_(std::move(test_ad_slots)) {}

  AdSlotRepository& Repository() { return repository_; }
  AdSlotRepository& TestRepository() { return test_repository_; }
  AdSlotRepository& Active() { return test_mode_ ? test_repository_ : repository_; }

  void SetTestMode(bool test_mode) {
    test_mode_ = test_mode;
    framework::Logger::Factory::Create(LogCategory("AdSlot.AdSlotManager"))
        .Debug("Test Mode is now {0} for AdvertisingService.", test_mode ? "ENABLED" : "DISABLED");
  }

 private:
  AdSlotRepository repository_;
  AdSlotRepository test_repository_;
  bool test_mode_ = false;
};

}  // namespace duovex::ads::service
