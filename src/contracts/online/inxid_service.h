#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The player's id at the parent company, fetched once and then kept.
class INXIDService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "INXIDService";

  // A stored id is handed over before the call returns. Either callback may be empty.
  virtual void GetNXID(std::function<void(const std::string& nxid)> on_success,
                       std::function<void()> on_error) = 0;
};

}  // namespace duovex::contracts
