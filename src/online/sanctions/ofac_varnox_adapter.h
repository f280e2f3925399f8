#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/net/rest/abstract_api_adapter.h"

namespace duovex::online {

struct VarnoxOFACActions {
  static constexpr char kScreen[] = "screen";
  static constexpr char kReject[] = "reject";
  static constexpr char kUnknown[] = "unknown";
};

// What the risk service made of an address.
struct CheckIpResponse {
  // Whether this is a verdict, and so worth remembering.
  bool IsActionValid() const {
    return action.empty() || action == VarnoxOFACActions::kReject ||
           action == VarnoxOFACActions::kScreen;
  }
  bool IsAllowed() const { return action != VarnoxOFACActions::kReject; }

  bool response_status = false;
  std::string action = VarnoxOFACActions::kUnknown;
  std::string reason;
  std::string detail;
  std::string raw_response;
};

// The client of the parent company's payments risk service. Its queries are signed.
class OFACVarnoxAdapter : public framework::AbstractApiAdapter {
 public:
  explicit OFACVarnoxAdapter(const std::string& shared_secret);

  // A call that cannot even be started gives an "unknown" result, not an error.
  void CheckIp(const std::string& ip, const std::function<void(const CheckIpResponse&)>& on_result,
               framework::InternalErrorHandler on_error);
};

}  // namespace duovex::online
