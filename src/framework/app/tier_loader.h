#pragma once

#include <functional>
#include <string>

#include "framework/app/kg_app_config.h"
#include "framework/events/event_dispatcher.h"
#include "framework/logging/logger.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::framework {

// KGApp's walk through the four tiers. The event that opens a gate may come from inside the batch
// that starts its service or in a later frame; however often it comes, the gate opens once.
class TierLoader {
 public:
  // `services` must outlive the loader.
  TierLoader(const KGAppServices& services, const Logger& logger,
             std::function<void()> on_completed);

  void Start();

  bool HasTier3Services() const { return tier3_created_; }

 private:
  void OnCoreComplianceInitialized();
  void OnBootChecksCompleted();
  void OnTrackingChanged(const std::string& status_name);

  void CheckAndContinueLoadingTier2Services();
  void CheckAndCompleteInit();
  void LoadTier2();
  void LoadTier3();
  void LoadTier4();
  void ForwardToAnalytics(const std::string& event_type, const EventPayload& payload) const;

  const KGAppServices& services_;
  const Logger& logger_;
  std::function<void()> on_completed_;

  bool tier1_loaded_ = false;
  bool core_compliance_initialized_ = false;
  bool tier2_begun_ = false;
  bool tier3_created_ = false;
  bool tier3_loaded_ = false;
  bool boot_checks_completed_ = false;
  bool tracking_change_heard_ = false;
  bool tier4_begun_ = false;

  support::ScopedConnection analytics_bridge_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::framework
