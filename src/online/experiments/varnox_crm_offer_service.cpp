/*
 * Turns the entries of a TAUQ reply into offers and raises them as events. Both requests go
 * through TAUQService::Send and end in the same RaiseFor: RequestOffer calls it once per entry, so
 * some entries may succeed while others fail, and RequestGameWideOffer calls it once with the
 * whole reply. A call that fails before there is a reply ends in RaiseFail instead.
 */
#include "online/experiments/varnox_crm_offer_service.h"

#include <utility>

#include "support/text.h"

namespace duovex::online {
namespace {

CRMOffer MakeOffer(const std::string& experiment, const TAUQAssignmentsVariables& variables) {
  // Designated initializers must keep the order in which CRMOffer declares its members. The
  // experiment comes separately because the variables do not hold it.
  return {.experiment_id = experiment,
          .id = variables.id,
          .offer_type = variables.offer_type,
          .bundle_id = variables.bundle_id,
          .name = variables.name,
          .is_one_time = variables.is_one_time,
          .duration = std::chrono::seconds(variables.duration),
          .offered_items = variables.items,
          .price = variables.price,
          .savings = variables.savings,
          .description = variables.description,
          .image_link = variables.image_link,
          .currency = variables.currency,
          .data = variables.data};
}

}  // namespace

VarnoxCRMOfferService::VarnoxCRMOfferService()
    : TAUQService("KelvraGames.Framework.Services.CRM.VarnoxCRMOfferService", "to get offer") {}

void VarnoxCRMOfferService::RequestOffer(const std::string& request_id, TAUQAttributes attributes,
                                         TAUQAssignments assignments) {
  Send({.id = request_id,
        .attributes = std::move(attributes),
        .assignments = std::move(assignments),
        .on_entries = [this, request_id](const auto& entries) {
          for (const TAUQAssignmentsData& entry : entries) RaiseFor(request_id, {entry});
        }});
}

void VarnoxCRMOfferService::RequestGameWideOffer(const std::string& request_id,
                                                 const std::string& experiment_filter_id,
                                                 TAUQAttributes attributes,
                                                 TAUQAssignments assignments) {
  Send({.id = request_id,
        .attributes = std::move(attributes),
        .assignments = std::move(assignments),
        .game_wide = true,
        .on_entries = [=, this](const auto& entries) {
          RaiseFor(request_id, entries, experiment_filter_id);
        }});
}

void VarnoxCRMOfferService::RaiseFor(const std::string& request_id,
                                     const std::vector<TAUQAssignmentsData>& entries,
                                     const std::string& filter) {
  std::vector<CRMOffer> offers;
  std::string last_error_code;
  for (const TAUQAssignmentsData& entry : entries) {
    // With the filter "shop", an entry of "shop_1" with a variant and variables becomes an offer,
    // and one of "lobby" is dropped before its error is looked at. An entry without an experiment
    // name is not filtered.
    if (!entry.experiment.empty() && !support::Contains(entry.experiment, filter)) {
      logger_.Info("TAUQ Request Experiment Is Filtered Out : {0}", entry.experiment);
    } else if (const auto error_code = ServerErrorOf(entry)) {
      last_error_code = *error_code;
    } else if (!entry.variant.empty() && entry.variables) {
      offers.push_back(MakeOffer(entry.experiment, *entry.variables));
    }
  }
  // One offer is enough for success, and errors of other entries then show only in the log.
  // Without offers the last error code wins: "E1" then "E2" reports "E2", and no error at all
  // reports an empty code.
  if (offers.empty()) return RaiseFail(request_id, last_error_code);
  success_.emit({request_id, std::move(offers)});
}

}  // namespace duovex::online
