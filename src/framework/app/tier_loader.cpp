/*
 * Walks the four tiers by means of flags and two check methods. Each event handler sets its flag
 * and calls a check, which goes on only when the flags it needs are set, so a tier's load and its
 * event may finish in either order. Opening the first gate loads tiers 2 and 3 in one call;
 * opening the second loads tier 4 and then runs the completion callback.
 */
#include "framework/app/tier_loader.h"

#include <utility>

#include "framework/app/kg_app.h"
#include "framework/scheduler/task_scheduler_service.h"
#include "framework/services/service_locator.h"

namespace duovex::framework {

TierLoader::TierLoader(const KGAppServices& services, const Logger& logger,
                       std::function<void()> on_completed)
    : services_(services), logger_(logger), on_completed_(std::move(on_completed)) {}

void TierLoader::Start() {
  logger_.Info("Loading Tier 1 core services...");
  ServiceLocator::Instance().LoadServices(services_.create_tier1(
      lifetime_.Guard([this] { OnCoreComplianceInitialized(); }),
      lifetime_.Guard([this](const std::string& status) { OnTrackingChanged(status); })));
  logger_.Info("Completed loading Tier 1 core services...");
  // The compliance callback may run inside LoadServices, while this flag is still false. Its check
  // then stops, and the check below picks up the event.
  tier1_loaded_ = true;
  CheckAndContinueLoadingTier2Services();
}

void TierLoader::OnCoreComplianceInitialized() {
  core_compliance_initialized_ = true;
  logger_.Info("=== ZelvoCoreComplianceService.OnInitialized received... call ContinueWithTier2");
  CheckAndContinueLoadingTier2Services();
}

void TierLoader::OnBootChecksCompleted() {
  boot_checks_completed_ = true;
  // Android never asks about app tracking, so there is no third event to wait for.
  logger_.Info(
      "Game running on a non-iOS Device. Do not check if Apple AppTracking supported on current "
      "device, continue execution.");
  CheckAndCompleteInit();
}

void TierLoader::OnTrackingChanged(const std::string& status_name) {
  if (std::exchange(tracking_change_heard_, true)) return;
  logger_.Info("=== KGApp received AppTrackingAuthorizationStatus change signal -- {0}",
               status_name);
  // The status is no condition of the gate; this call only looks at the flags again.
  CheckAndCompleteInit();
}

void TierLoader::CheckAndContinueLoadingTier2Services() {
  logger_.Info(
      "=== CheckAndContinueLoadingTier2Services: [_flagTier1ServiceLoadCompleted:{0}]"
      "[_coreComplianceServiceLoadCompleted:{1}]",
      tier1_loaded_, core_compliance_initialized_);
  // The exchange stands last, so the mark is set only once both flags hold. It is set before
  // loading starts, so a repeated event during the load returns here.
  if (!tier1_loaded_ || !core_compliance_initialized_ || std::exchange(tier2_begun_, true)) return;
  LoadTier2();
  LoadTier3();
  // Boot checks that completed during LoadTier3 found tier3_loaded_ still false, so the gate is
  // tried again.
  CheckAndCompleteInit();
}

void TierLoader::CheckAndCompleteInit() {
  if (!tier3_loaded_ || !boot_checks_completed_ || std::exchange(tier4_begun_, true)) return;
  logger_.Info("Completed starting Tier 3 core services...");
  logger_.Debug("Compliance Service boot complete event received... Continuing to initialize...");
  LoadTier4();
  on_completed_();
}

void TierLoader::LoadTier2() {
  logger_.Info("Loading Tier 2 core services...");
  ServiceLocator::Instance().LoadServices(services_.create_tier2());
  logger_.Info("Completed starting Tier 2 core services...");
  // Connected only now because the handler calls track_event, which needs tier 2.
  analytics_bridge_ =
      EventDispatcher::Connect(KGApp::kAnalyticsEvent, {this, &TierLoader::ForwardToAnalytics});
}

void TierLoader::LoadTier3() {
  logger_.Info("Loading Tier 3 core services...");
  ServiceBatch batch = services_.create_tier3(lifetime_.Guard([this] { OnBootChecksCompleted(); }));
  batch.Emplace<ITaskSchedulerService, TaskSchedulerService>();
  // Set before the load, so HasTier3Services is already true while the batch starts;
  // tier3_loaded_, which the gate reads, waits for the load to return.
  tier3_created_ = true;
  ServiceLocator::Instance().LoadServices(std::move(batch));
  tier3_loaded_ = true;
  logger_.Debug("Waiting loading Tier 3 core services for Compliance boot event...");
}

void TierLoader::LoadTier4() {
  logger_.Info("Loading Tier 4 core services...");
  ServiceLocator::Instance().LoadServices(services_.create_tier4());
  logger_.Info("Completed starting Tier 4 core services...");
}

void TierLoader::ForwardToAnalytics(const std::string&, const EventPayload& payload) const {
  KGAppServices::EventData data;
  for (const auto& [key, value] : payload) data.Set(key, value.TryAs<std::string>());
  const auto* name = data.Find("event_name");
  // Drops the event unless the entry exists, holds a string and is not empty.
  if (name && *name && !(*name)->empty()) services_.track_event(**name, data);
}

}  // namespace duovex::framework
