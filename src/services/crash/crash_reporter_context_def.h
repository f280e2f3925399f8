#pragma once

#include <string>

#include "framework/context/isub_context_def.h"

namespace duovex::services {

// Checks that the crash reporter's context names an adapter and holds valid options for it.
class CrashReporterContextDef : public framework::ISubContextDef {
 public:
  void Init() override {}
  bool Validate(std::string& reason) override;
};

}  // namespace duovex::services
