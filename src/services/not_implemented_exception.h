#pragma once

#include <string_view>

#include "framework/errors/exceptions.h"

namespace duovex::services {

// Thrown by an operation that a service's interface has and the service does not support.
class NotImplementedException : public framework::Exception {
 public:
  NotImplementedException() : Exception("The method or operation is not implemented.") {}
  std::string_view TypeName() const override { return "NotImplementedException"; }
};

}  // namespace duovex::services
