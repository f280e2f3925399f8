/*
 * Remembers in the persistent store which events were sent, and lets a configured date make a sent
 * event eligible once more. IsSpent only reads; MarkSent writes the mark and the revoke date it
 * was sent under.
 */
#include "analytics/adapters/sent_marks.h"

#include <cstdint>

#include "contracts/persistence/ipersistency_service.h"
#include "framework/util/date_time_utils.h"

namespace duovex::analytics {
namespace {

using framework::DateTimeExtensions;
using framework::DateTimeUtils;

// These strings are keys in stored data. If they change, earlier marks are no longer found and the
// events go out again.
std::string SentKey(const std::string& name) {
  using contracts::AnalyticsServiceConsts::EventPersistencyCategory::kAttribution;
  return name == kAttribution ? "AttributionSent" : "EventSent_" + name;
}

std::string RevokeKey(const std::string& name) { return SentKey(name) + "_RevokeDate"; }

std::string Sortable(const support::DateTime& time) {
  return time.ToString("yyyy-MM-dd HH:mm:ss'Z'");
}

}  // namespace

bool SentMarks::IsSpent(const std::string& name) const {
  if (!db_.GetBool(SentKey(name))) return false;
  try {
    return !IsRevokeDue(name);
  } catch (const std::exception& error) {
    logger_.Error(
        "Something went wrong during the checking the eligibility of revoking event persistency.",
        error);
    // If the date check fails, the event counts as spent: better to miss a repeat than to send a
    // duplicate.
    return true;
  }
}

bool SentMarks::IsRevokeDue(const std::string& name) const {
  const support::DateTime* date = revoke_dates_.Find(name);
  if (!date) return false;
  const std::int64_t revoke_at = DateTimeExtensions::ToEpochSeconds(*date);
  const std::int64_t last = db_.GetLong(RevokeKey(name));
  // Take an event sent before it had a date, so that last is 0. With a date at 1000 it becomes due
  // at time 1000; MarkSent then stores 1000 and it is spent again, until a later date such as 2000
  // is configured and reached.
  if (DateTimeUtils::GetCurrentEpochSeconds() < revoke_at || last >= revoke_at) return false;

  logger_.Debug(
      "Revoking event persistence for '{0}' event with time '{1}', previous revoking date: '{2}'",
      name, Sortable(*date), last > 0 ? Sortable(DateTimeUtils::FromEpochSeconds(last)) : "N/A");
  return true;
}

void SentMarks::MarkSent(const std::string& name) {
  db_.SetBool(SentKey(name), true);
  const support::DateTime* date = revoke_dates_.Find(name);
  if (!date) return;
  logger_.Debug("Saving revoke persistence check point for '{0}' event with time '{1}'", name,
                Sortable(*date));
  // Stores the configured date, not the time of sending, because IsRevokeDue compares it with the
  // date configured later.
  db_.SetLong(RevokeKey(name), DateTimeExtensions::ToEpochSeconds(*date));
  db_.PersistData();
}

}  // namespace duovex::analytics
