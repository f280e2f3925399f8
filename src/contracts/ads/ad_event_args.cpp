/*
 * Writes the fallback text for an ad failure from its type, kind and stage.
 */
#include "contracts/ads/ad_event_args.h"

#include "support/format.h"

namespace duovex::contracts {

std::string DefaultAdErrorMessage(AdType type, AdFailure failure,
                                  const std::optional<std::string>& stage) {
  // A memory failure also reads as a failure to display, with low memory as the reason.
  return support::Format(
      "{0} failed to {1} due to {2}{3}. Please check the logs.", type,
      failure == AdFailure::kLoad ? "load" : "display",
      failure == AdFailure::kMemoryThreshold ? "low memory" : "an unknown reason",
      stage ? " at stage '" + *stage + "'" : "");
}

}  // namespace duovex::contracts
