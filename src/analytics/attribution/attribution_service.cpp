/*
 * Numbers the runs of the app and sends milestones as string keys to the attribution service.
 * Awake settles the run's session number, or marks the player as an existing one, in the shared
 * ThisRun. SendEvent reads that state, so Awake must come first: with the initial -1 still in
 * place, GetCvValue throws. SendRevenueEvent picks an event by price and then takes the same path.
 */
#include "analytics/attribution/attribution_service.h"

#include "analytics/attribution/attribution_manager.h"
#include "engine/core/singleton.h"
#include "support/saturating.h"

namespace duovex::analytics {
namespace {

// Shared by every instance, so that a run is counted once.
struct ThisRun {
  int session_value = -1;
  bool is_existing_player = false;
};

}  // namespace

AttributionService::AttributionService()
    : AbstractService("KelvraGames.Framework.Services.Attribution.AttributionService") {}

void AttributionService::Awake() {
  using AttributonServiceConsts::kPersistencyKeySessionValue;
  ThisRun& run = engine::Singleton<ThisRun>();
  if (run.session_value != -1 || run.is_existing_player) return;
  AttributionManager::Instance().Validate();

  // No stored count outside the first install session means the app was there before counting
  // began. Nothing is written here, so the next run is judged the same way.
  if (!db_->HasKey(kPersistencyKeySessionValue) && !attribution_->IsFirstInstallSession()) {
    run.is_existing_player = true;
    return logger_.Warn("Attribution events cannot work on pre-iOS 14 existing users.");
  }
  // A missing count reads as -1, so the first run becomes session 0; a stored 4 becomes 5.
  run.session_value = support::SaturatingAdd(db_->GetInt(kPersistencyKeySessionValue, -1), 1);
  db_->SetInt(kPersistencyKeySessionValue, run.session_value);
  db_->PersistData();
  logger_.Debug("New Session value is = {0}", run.session_value);
}

void AttributionService::Start() { logger_.Debug("Starting Attribution Service..."); }

void AttributionService::SendEvent(AttributionEvent event) {
  const ThisRun& run = engine::Singleton<ThisRun>();
  if (run.is_existing_player) {
    return logger_.Warn(
        "Cannot send attribution event {0}. Attribution events cannot work on pre-iOS 14 existing "
        "users.",
        event);
  }
  // Must precede GetCvValue, which throws from session 16 on; here a late run just logs and sends
  // nothing.
  if (run.session_value > AttributionManager::kMaxSessionValue) {
    return logger_.Warn(
        "Cannot send attribution event {0}. Current session value exceed max value {1}.", event,
        AttributionManager::kMaxSessionValue);
  }

  const AttributionManager& manager = AttributionManager::Instance();
  const int value = manager.GetCvValue(event, run.session_value);
  // Zero arises from event number 0 in session 0 alone.
  if (value == 0) {
    return logger_.Warn(
        "Install attribution event already handled by ZelvoAttributionService. This log is "
        "expected to see on first time of session event call.");
  }
  logger_.Debug("Send Attribution event: {0} (Session={1}, CV={2})", event, run.session_value,
                value);
  attribution_->SendAttributionEvent(manager.GetAttributionEventName(event, run.session_value));
}

void AttributionService::SendRevenueEvent(double price_in_cents) {
  const auto event = AttributionManager::Instance().GetEligibleRevenueEvent(price_in_cents);
  if (!event) {
    return logger_.Warn(
        "Cannot send revenue attribution event. There is no eligible event for price point: {0}",
        price_in_cents);
  }
  logger_.Debug("Revenue Attribution is eligible: {0} for price point {1}", *event, price_in_cents);
  SendEvent(*event);
}

}  // namespace duovex::analytics
