/*
 * Settles on one attribution provider id by comparing the requested one with the one stored by an
 * earlier launch. Both pass through Validated first, so what follows works with plain strings.
 * When they differ, Choose weighs the effectiveness dates and the force flag, and the outcome is
 * written back for the next launch.
 */
#include "analytics/provider_lock.h"

#include <chrono>
#include <string_view>

#include "analytics/adapters/adjust_adapter.h"
#include "analytics/adapters/apps_flyer_adapter.h"
#include "contracts/persistence/ipersistency_service.h"

namespace duovex::analytics {
namespace {

namespace ids = contracts::ImplementationIds;
namespace internal = contracts::AnalyticsServiceConsts::Internal;

// An absent id compares unequal to both known ones, so it gets the default just as an unknown one
// does.
std::string Validated(const std::optional<std::string>& id, std::string_view source,
                      const framework::Logger& logger) {
  if (id == ids::kAppsFlyer || id == ids::kAdjust) return *id;
  logger.Debug("{0} Tracking Attribution Provider '{1}' is not valid. Using '{2}' instead.", source,
               id, internal::kDefaultTrackingAttributionImplementation);
  return internal::kDefaultTrackingAttributionImplementation;
}

std::chrono::year_month_day EffectivenessDate(const std::string& id) {
  return id == ids::kAppsFlyer ? AppsFlyerAdapter::kEffectivenessDate
                               : AdjustAdapter::kEffectivenessDate;
}

std::string Choose(const std::string& requested, const std::string& stored, bool force_older,
                   const framework::Logger& logger) {
  // Strictly later, so two providers with equal dates count as no upgrade, and the stored one
  // stays unless forced.
  if (EffectivenessDate(requested) > EffectivenessDate(stored)) {
    logger.Warn("Switching to a newer version of Tracking Attribution Provider from '{0}' to '{1}'",
                stored, requested);
    return requested;
  }
  if (force_older) {
    logger.Warn("Forced to use an older version of Tracking Attribution Provider '{0}' over '{1}'.",
                requested, stored);
    return requested;
  }
  logger.Error(
      "Switching back to an older version of Tracking Attribution Provider as in this case '{0}' "
      "over '{1}', cannot be allowed. Use context to force it, if you really need that.",
      requested, stored);
  return stored;
}

}  // namespace

std::string LockAttributionProvider(const std::optional<std::string>& requested_id,
                                    bool force_older, contracts::IPersistencyService& db,
                                    const framework::Logger& logger) {
  constexpr const char* kKey = internal::kDbKeyTrackingAttributionImplementationId;
  std::string active = Validated(requested_id, "Requested", logger);

  if (const std::optional<std::string> stored_id = db.GetNullableString(kKey)) {
    const std::string stored = Validated(stored_id, "Database", logger);
    // When both agree there is nothing to weigh, and the store is left untouched.
    if (stored == active) {
      logger.Debug("Using Tracking Attribution Provider '{0}'.", active);
      return active;
    }
    active = Choose(active, stored, force_older, logger);
  }

  logger.Debug("Saving Tracking Attribution Provider '{0}' for locking it to use future launches.",
               active);
  // Reached when no id was stored and after a disagreement, even one that kept the stored id. The
  // flush is requested before the caller gets to act on the choice.
  db.SetString(kKey, active, /*flush=*/true);
  return active;
}

}  // namespace duovex::analytics
