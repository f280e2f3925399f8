/*
 * Holds the plain data that travels to and from TAUQ: a request with its common base, a reply made
 * of entries, and two kinds of error. VarnoxTAUQAdapter fills and sends the request, and the
 * assignment and offer services turn the entries into events. Describe is not virtual, so a
 * message must be serialized through its own type, or the fields of the derived struct are lost.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/analytics/event_data.h"
#include "framework/json/json_fields.h"

namespace duovex::online {

// The requests and replies of TAUQ, the parent company's experiment and offer service.

using TAUQAssignments = std::optional<std::vector<contracts::ObjectMap>>;

struct TAUQBaseRequest {
  using Text = std::optional<std::string>;

  // A request with a key of its own and the present time. A default-made one has neither.
  static TAUQBaseRequest Stamped(Text app_id, Text environment, Text client_id, Text player_id,
                                 Text nxid);

  void Describe(framework::JsonFields& fields);

  Text app_id;
  Text environment;
  Text client_id;
  Text player_id;
  Text varnox_id;
  Text request_key;
  std::int64_t request_timestamp = 0;
};

struct TAUQGetAssignmentsRequest : TAUQBaseRequest {
  void Describe(framework::JsonFields& fields);

  std::optional<contracts::ObjectMap> attributes;
  TAUQAssignments assignments;
  bool include_gamewide_experiments = false;
};

// An error for the whole call, with a numeric code. The adapter also makes these itself when no
// readable error came back.
struct TAUQErrorResponse {
  void Describe(framework::JsonFields& fields);

  int error_code = 0;
  std::string error_message;
};

// An error for a single entry, with a text code that the services pass on in their failure events.
struct TAUQAssignmentsError {
  void Describe(framework::JsonFields& fields);

  std::string code;
  std::string message;
};

struct TAUQAssignmentsVariables {
  void Describe(framework::JsonFields& fields);

  std::string id;
  std::string bundle_id;
  std::string name;
  std::string description;
  int price = 0;
  float savings = 0;
  std::uint32_t duration = 0;  // Seconds.
  std::string items;
  std::string image_link;
  std::string currency;
  std::string offer_type;
  bool is_one_time = false;
  std::string data;
};

struct TAUQAssignmentsData {
  void Describe(framework::JsonFields& fields);

  std::string experiment;
  std::string variant;
  // Unset differs from empty: the offer service passes over an entry without variables, while the
  // assignment service still reports its variant.
  std::optional<TAUQAssignmentsVariables> variables;
  std::string pay_load;
  std::optional<TAUQAssignmentsError> error;
};

struct TAUQGetAssignmentsResponse {
  void Describe(framework::JsonFields& fields);

  std::vector<TAUQAssignmentsData> data;
};

}  // namespace duovex::online
