#pragma once

#include <cstdint>
#include <string>

#include "framework/context/isub_context_def.h"
#include "online/ab_test/iab_test.h"

namespace duovex::online {

// The A/B settings in the start-up context, each with its default.
struct ABTestConfig {
  static bool ForceDisable();
  // The least number of seconds between two register calls.
  static std::int64_t RegisterTimeLimit();
  static TestImplPolicy Policy();
  static ABTestList Implementations();
  static float HttpTimeout();
};

class ABTestServiceContextDef : public framework::ISubContextDef {
 public:
  void Init() override {}
  bool Validate(std::string& reason) override;
};

}  // namespace duovex::online
