#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/online/inxid_service.h"
#include "framework/services/abstract_service.h"
#include "online/crm/icrm_service.h"
#include "online/experiments/varnox_tauq_adapter.h"
#include "support/lifetime.h"

namespace duovex::online {

// What experiments are targeted by. The player's server-side attributes are merged into this very
// map. It may be null.
using TAUQAttributes = std::shared_ptr<contracts::ObjectMap>;

// The steps that a request for assignments and one for offers share: merge the server's attributes,
// learn the NXID, call TAUQ. It does not wake without "varnoxappid" in the CRM context.
class TAUQService : public framework::AbstractService {
 public:
  void Awake() override;
  void Destroy() override { lifetime_.End(); }

 protected:
  struct Request {
    std::string id;
    TAUQAttributes attributes;
    TAUQAssignments assignments;
    bool game_wide = false;
    // Not called for a reply without entries.
    std::function<void(const std::vector<TAUQAssignmentsData>&)> on_entries;
  };

  // `purpose` completes the log line "Will try ... without server attributes."
  TAUQService(std::string_view class_name, std::string purpose);

  void Send(Request request);

  // Logs the error that the server put in the entry, if any, and returns its code.
  std::optional<std::string> ServerErrorOf(const TAUQAssignmentsData& entry) const;

  virtual void RaiseFail(const std::string& request_id, const std::string& error_code) = 0;

 private:
  void AskForNXID(const Request& request);
  void GetAssignments(const Request& request, const std::string& nxid);

  std::string purpose_;
  framework::ServiceDependency<contracts::INXIDService> nxid_service_{this};
  framework::ServiceDependency<ICRMService> crm_service_{this};
  std::optional<VarnoxTAUQAdapter> adapter_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
