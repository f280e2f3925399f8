/*
 * Reads the A/B settings from the shared start-up context, with a default for each one that is
 * absent, and checks the types of three of them. The settings are looked up again at each call,
 * not cached.
 */
#include "online/ab_test/ab_test_context.h"

#include <fmt/format.h>

#include "framework/context/context.h"
#include "online/ab_test/ab_test_consts.h"

namespace duovex::online {
namespace {

namespace Keys = ABTestServiceConsts::Context;

framework::AnyValue Read(const char* key) {
  return framework::Context::GetInstance().GetData(Keys::kName, key);
}

// Names the key when it is there with a value of another type.
template <class T>
std::string ProblemWith(const char* key) {
  // An absent key is no problem, as the getters have defaults. A present one of the wrong type
  // gives, for example, "Invalid:forcedisable,".
  const bool present = framework::Context::GetInstance().ContainsData(Keys::kName, key);
  return present && !Read(key).Is<T>() ? fmt::format("Invalid:{},", key) : "";
}

}  // namespace

bool ABTestConfig::ForceDisable() { return Read(Keys::kForceDisable).ValueOr(false); }

std::int64_t ABTestConfig::RegisterTimeLimit() {
  // 43200 seconds are 12 hours.
  return Read(Keys::kRegisterTimeLimit).ValueOr<std::int64_t>(43200);
}

TestImplPolicy ABTestConfig::Policy() {
  // With any policy but Weak, a test that has no implementation in the app is refused.
  return Read(Keys::kImplementationPolicy).ValueOr(TestImplPolicy::Strict);
}

ABTestList ABTestConfig::Implementations() {
  return Read(Keys::kImplementations).ValueOr(ABTestList());
}

float ABTestConfig::HttpTimeout() { return Read(Keys::kTimeout).TryAs<float>().value_or(15); }

bool ABTestServiceContextDef::Validate(std::string& reason) {
  const std::string name = Keys::kName;
  if (!framework::Context::GetInstance().HasContext(name)) {
    reason = "Context " + name + "is missing.";
    return false;
  }
  // The pieces are joined so that one message names every bad key; an empty result means that all
  // three passed, and leaves the reason untouched.
  const std::string problems = ProblemWith<std::int64_t>(Keys::kRegisterTimeLimit) +
                               ProblemWith<bool>(Keys::kForceDisable) +
                               ProblemWith<ABTestList>(Keys::kImplementations);
  if (!problems.empty()) reason = "Problem on context parameters : [" + name + "]: " + problems;
  return problems.empty();
}

}  // namespace duovex::online
