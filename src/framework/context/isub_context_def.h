#pragma once

#include <string>

namespace duovex::framework {

// Reads and checks a service's settings context just before the service wakes.
class ISubContextDef {
 public:
  virtual ~ISubContextDef() = default;

  virtual void Init() = 0;
  // False, with a reason, keeps the service out of the registry.
  virtual bool Validate(std::string& not_validated_reason) = 0;
};

}  // namespace duovex::framework
