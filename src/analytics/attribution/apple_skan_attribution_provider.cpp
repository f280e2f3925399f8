/*
 * Raises the platform's conversion value as registered events arrive, and keeps a stored record of
 * the progress. Awake reads the window length and the event map and settles whether the provider
 * is enabled; Start then loads or creates the record and sends the install event until that has
 * worked once. Sends pass through InactiveReason, which closes the provider when the window ends.
 */
#include "analytics/attribution/apple_skan_attribution_provider.h"

#include "analytics/attribution/attribution_analytics_helper.h"
#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/zelvo_attribution_service.h"
#include "analytics/value_text.h"
#include "engine/core/time.h"
#include "framework/context/context.h"
#include "platform/skan/iapple_skan.h"

namespace duovex::analytics {
namespace {

namespace keys = contracts::ZelvoAttributionServiceConsts::Context;
using Record = ZelvoAppleSKANAppAttributionProviderData;
using Report = ZelvoAttributionServiceAnalyticsHelper;

// The platform attributes a day after the last update, however long our own window is.
constexpr std::int64_t kAttributionDelay = 86400;

}  // namespace

void AppleSKANAttributionProvider::Awake() {
  SetConfigFromContext();
  ProcessAppAttributionData();
}

void AppleSKANAttributionProvider::SetConfigFromContext() {
  const auto& context = framework::Context::GetInstance();
  attribution_window_time_limit_ =
      context.GetData(keys::kName, keys::kKeySKANAttributionWindowTimeLimit)
          .ValueOr(kDefaultAttributionWindowTimeLimit);
  if (const auto events = context.GetData(keys::kName, keys::kKeySKANCustomEventMap)
                              .TryAs<contracts::ObjectMap>()) {
    for (const auto& [key, value] : *events) RegisterAttributionProviderEvent(key, value);
  }
  // Start sends this event, so it has to be registered even without a custom map.
  RegisterAttributionProviderEvent(kFirstTimeInstallEventKey,
                                   kDefaultFirstTimeInstallConversionValue);
}

void AppleSKANAttributionProvider::ProcessAppAttributionData() {
  const auto* service = dynamic_cast<const ZelvoAttributionService*>(&attribution_service_);
  if (!service || !service->AppAttributionData()) return;

  const auto version = service->AppAttributionData()->attribution_system_version;
  enabled_ = version == ZelvoAttributionSystemVersion::Version2;
  if (enabled_ || version == ZelvoAttributionSystemVersion::Version1) {
    logger_.Info(
        "Attribution system is persisted as Version {0}, so AppleSKANAttributionProvider is {1}...",
        static_cast<int>(version), enabled_ ? "enabled" : "disabled");
  }
}

void AppleSKANAttributionProvider::Start() {
  logger_.Debug("Starting AppleSKANAttributionProvider");
  StartAppleSKANAttributionProvider();
}

void AppleSKANAttributionProvider::StartAppleSKANAttributionProvider() {
  // Loaded before the check, because InactiveReason judges the window by this record. With no
  // record the window counts as open, so a first run can go on.
  provider_data_ = ReadRecord<Record>(persistency_service_, kPersistencyKeyAppAttributionData);
  if (InactiveReason()) return;

  if (!provider_data_) {
    logger_.Debug("Preparing AppleSKANAttributionProvider to run for the first time...");
    provider_data_.emplace().attribution_provider_id = kProviderId;
  }
  Record& record = *provider_data_;
  Report::TrackAttributionSKANFunnelMethodInitEvent(
      record.current_conversion_value, TimeLeftInAttributionWindow(), record.skan_start_timestamp,
      record.estimated_attribution_timestamp);

  if (!record.skan_started) {
    // Set before the send, since the time left that goes into the success event is counted from
    // it.
    record.skan_start_timestamp = engine::Time::UnixSeconds();
    record.skan_started = SendAttributionProviderEvent(kFirstTimeInstallEventKey, {});
    // The send has already stored the record, but with skan_started still false, so it is stored
    // again. After a failed send the flag stays false and the next Start tries again.
    if (record.skan_started) PersistAttributionProviderDataToDisk();
  }
  logger_.Debug("Started AppleSKANAttributionProvider...");
}

bool AppleSKANAttributionProvider::SendAttributionProviderEvent(
    const std::string& event_key, const contracts::ObjectMap& /*parameters*/) {
  if (InactiveReason() || event_key.empty()) return false;

  const support::JsonValue* registered = event_map_.Find(event_key);
  if (!registered) {
    logger_.Debug("({0}) is not registered to AppleSKANAttributionProvider. skipping it...",
                  event_key);
    return false;
  }
  // Text that is missing or not a number becomes -1 and is refused below, as are negative values:
  // "12" is passed on as 12, "abc" is not passed on.
  const int value = support::ParseInt(ValueText(*registered).value_or("")).value_or(-1);
  if (value < 0) return false;

  const bool sent = SendUpdateConversionValue(value);
  logger_.Debug("Called SendUpdateConversionValue({0})...", value);
  return sent;
}

void AppleSKANAttributionProvider::SendRevenueEvent(int /*amount*/,
                                                    const std::string& /*iso_currency_code*/,
                                                    const contracts::ObjectMap& /*parameters*/) {
  logger_.Debug(
      "SendRevenueEvent called... AppleSKANAttributionProvider does not support tracking revenue, "
      "so skipping this call");
}

// The attempt is reported even when the update is then refused. The values from before the update
// are copied first, with defaults standing in when there is no record.
bool AppleSKANAttributionProvider::SendUpdateConversionValue(int value) {
  const Record before = provider_data_.value_or(Record());
  Report::TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(
      before.current_conversion_value, value);

  const char* failure = InactiveReason();
  if (!failure && !provider_data_) return false;
  // Strictly greater: with 5 stored, 6 is sent, while 5 or 4 is reported as cv_lower.
  if (!failure && before.current_conversion_value < value) {
    RaiseConversionValue(value);
    return true;
  }
  Report::TrackAttributionSKANMethodUpdateConversionValueFailEvent(
      failure ? failure : "cv_lower", before.current_conversion_value,
      TimeLeftInAttributionWindow(), before.estimated_attribution_timestamp);
  return false;
}

void AppleSKANAttributionProvider::RaiseConversionValue(int value) {
  logger_.Debug("SendUpdateConversionValue called with conversion value:{0}", value);
  skan_.UpdateConversionValue(value);
  provider_data_->current_conversion_value = value;
  // Each update moves the estimate: one made at 1000000 gives 1086400.
  provider_data_->estimated_attribution_timestamp = engine::Time::UnixSeconds() + kAttributionDelay;
  PersistAttributionProviderDataToDisk();
  Report::TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
      value, TimeLeftInAttributionWindow(), provider_data_->estimated_attribution_timestamp);
}

bool AppleSKANAttributionProvider::IsAppleSKANAttributionProviderSupportedAndEnabled() const {
  return enabled_ && skan_.IsSupported();
}

// Both checks run each time, so the end of the window is recorded even where the provider is
// disabled or unsupported; the reason returned is then not_supported.
const char* AppleSKANAttributionProvider::InactiveReason() {
  const bool available = IsAppleSKANAttributionProviderSupportedAndEnabled();
  const bool completed = IsAttributionWindowCompleted();
  if (available && !completed) return nullptr;
  logger_.Debug(
      "AppleSKANAttributionProvider is not enabled/supported ({0}) or attribution window is "
      "completed  ({1}), not starting...",
      available, completed);
  return available ? "attr_window_completed" : "not_supported";
}

bool AppleSKANAttributionProvider::IsAttributionWindowCompleted() {
  if (!provider_data_ || !provider_data_->skan_started) return false;
  // Once over, the window stays over for this object, even if the clock is set back. With 0
  // seconds left it is still open: given a limit of 86400 and a start at 1000, it is over from
  // 87401.
  attribution_window_completed_ |= TimeLeftInAttributionWindow() < 0;
  if (!attribution_window_completed_) return false;

  // An install counts as attributed only with an estimate, which RaiseConversionValue sets. The
  // status check keeps the record from being written again on each call.
  if (provider_data_->attribution_status == ZelvoAttributionStatus::NotAttributed &&
      provider_data_->estimated_attribution_timestamp > 0) {
    provider_data_->attribution_status = ZelvoAttributionStatus::Attributed;
    PersistAttributionProviderDataToDisk();
  }
  return true;
}

std::int64_t AppleSKANAttributionProvider::TimeLeftInAttributionWindow() const {
  // IsAttributionWindowCompleted tests for the record first, so this -1 is not taken for a window
  // that has ended.
  if (!provider_data_) return -1;
  return attribution_window_time_limit_ + provider_data_->skan_start_timestamp -
         engine::Time::UnixSeconds();
}

bool AppleSKANAttributionProvider::PersistAttributionProviderDataToDisk() {
  return PersistRecord(persistency_service_, kPersistencyKeyAppAttributionData, provider_data_,
                       logger_);
}

}  // namespace duovex::analytics
