#pragma once

#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The id of this installation's user.
class IUserService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IUserService";

  // 32 lower-case hexadecimal digits, made on the first run and kept.
  virtual std::string GetUserId() = 0;

  // Whether this run found no stored id.
  virtual bool IsFirstInstall() const = 0;
};

}  // namespace duovex::contracts
