#pragma once

#include <string_view>

#include "contracts/consent/consent_contexts.h"
#include "framework/context/context.h"
#include "framework/logging/logger.h"

// The start-up context that core compliance and its sub-services share.
namespace duovex::consent {

// Says whether it exists, and complains if not.
inline bool CheckCoreContext(const framework::Logger& logger) {
  if (framework::Context::GetInstance().HasContext(contracts::CoreComplianceContext::kName))
    return true;
  logger.Fatal(
      "The context 'ZelvoCoreComplianceService' is not defined. ZelvoCoreCompliance will not be "
      "initialized.");
  return false;
}

// `fallback` when the key is absent or holds another type.
inline bool CoreContextFlag(std::string_view key, bool fallback) {
  return framework::Context::GetInstance()
      .GetData(contracts::CoreComplianceContext::kName, key)
      .TryAs<bool>()
      .value_or(fallback);
}

}  // namespace duovex::consent
