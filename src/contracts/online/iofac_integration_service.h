#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The sanctions check. Its answer is false only when the risk service rejects the address; every
// failure answers true.
class IOFACIntegrationService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IOFACIntegrationService";

  using ResultCallback = std::function<void(bool allowed)>;

  // One check of any address, neither remembered nor reported.
  virtual void CheckIp(const std::string& ip, ResultCallback on_result) = 0;

  // Checks the device's public address and reports the answer. A verdict holds for ten minutes.
  virtual void CheckStatusForClient(ResultCallback on_result) = 0;
};

}  // namespace duovex::contracts
