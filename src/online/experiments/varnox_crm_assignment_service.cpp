/*
 * Turns each entry of a TAUQ reply into one success or failure event. RequestAssignment hands the
 * request to the shared steps in TAUQService::Send, which come back through the lambda for entries
 * or through RaiseFail. All events of one reply carry the same request id, so the id alone does
 * not tell entries apart.
 */
#include "online/experiments/varnox_crm_assignment_service.h"

#include <utility>

namespace duovex::online {

VarnoxCRMAssignmentService::VarnoxCRMAssignmentService()
    : TAUQService("KelvraGames.Framework.Services.CRM.VarnoxCRMAssignmentService", "assignment") {}

void VarnoxCRMAssignmentService::RequestAssignment(const std::string& request_id,
                                                   TAUQAttributes attributes,
                                                   TAUQAssignments assignments) {
  Send({.id = request_id,
        .attributes = std::move(attributes),
        .assignments = std::move(assignments),
        .on_entries = [this, request_id](const auto& entries) {
          for (const TAUQAssignmentsData& entry : entries) RaiseFor(request_id, entry);
        }});
}

void VarnoxCRMAssignmentService::RaiseFor(const std::string& request_id,
                                          const TAUQAssignmentsData& entry) {
  const auto error_code = ServerErrorOf(entry);
  // An error decides over a variant, and an entry with neither fails with an empty code.
  if (error_code || entry.variant.empty()) return RaiseFail(request_id, error_code.value_or(""));
  // A variant without variables still succeeds: variant "B" alone gives an event with "B" and an
  // empty id and data.
  const auto variables = entry.variables.value_or(TAUQAssignmentsVariables());
  success_.emit({request_id, entry.variant, variables.id, variables.data});
}

}  // namespace duovex::online
