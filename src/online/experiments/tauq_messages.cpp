/*
 * Binds the fields of the TAUQ messages to their JSON keys and fills in the stamped form of a
 * request. The adapter serializes a request and deserializes the replies through these Describe
 * methods, so a key must match the service's spelling exactly. The request for assignments adds
 * its own fields to those of its base.
 */
#include "online/experiments/tauq_messages.h"

#include <utility>

#include "engine/core/time.h"
#include "framework/crypto/crypto_extensions.h"

namespace duovex::online {

using framework::JsonFields;

TAUQBaseRequest TAUQBaseRequest::Stamped(Text app_id, Text environment, Text client_id,
                                         Text player_id, Text nxid) {
  // The list fills the struct by position, so it must follow the order in which the fields are
  // declared. The first five share one type, and a swap among them would still compile; `nxid`
  // lands in varnox_id.
  return {std::move(app_id),          std::move(environment), std::move(client_id),
          std::move(player_id),       std::move(nxid),        framework::NewGuid(),
          engine::Time::UnixSeconds()};
}

void TAUQBaseRequest::Describe(JsonFields& fields) {
  fields("appId", app_id)("environment", environment)("clientId", client_id);
  fields("playerId", player_id)("varnoxId", varnox_id);
  fields("requestKey", request_key)("requestTimestamp", request_timestamp);
}

void TAUQGetAssignmentsRequest::Describe(JsonFields& fields) {
  // This method hides the base's, so without this call the app, player and other common keys would
  // be missing from the request.
  TAUQBaseRequest::Describe(fields);
  fields("attributes", attributes)("assignments", assignments);
  fields("includeGamewideExperiments", include_gamewide_experiments);
}

void TAUQErrorResponse::Describe(JsonFields& fields) {
  fields("errorCode", error_code)("errorMessage", error_message);
}

void TAUQAssignmentsError::Describe(JsonFields& fields) {
  fields("code", code)("message", message);
}

void TAUQAssignmentsVariables::Describe(JsonFields& fields) {
  fields("id", id)("bundleId", bundle_id)("name", name)("description", description);
  fields("price", price)("savings", savings)("duration", duration)("items", items);
  fields("imageLink", image_link)("currency", currency)("offerType", offer_type);
  fields("isOneTime", is_one_time)("data", data);
}

void TAUQAssignmentsData::Describe(JsonFields& fields) {
  fields("experiment", experiment)("variant", variant)("variables", variables);
  fields("payLoad", pay_load)("error", error);
}

void TAUQGetAssignmentsResponse::Describe(JsonFields& fields) { fields("data", data); }

}  // namespace duovex::online
