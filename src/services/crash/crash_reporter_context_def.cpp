/*
 * Checks the crash reporter's context before the service relies on it, and turns what it finds
 * into one reason string. Validate first makes sure the context exists, then has FindProblems read
 * the adapter name and the options. The reason is written on failure only; on success the caller's
 * string stays as it was.
 */
#include "services/crash/crash_reporter_context_def.h"

#include "framework/context/context.h"
#include "services/crash/crash_reporter_bugsnag_adapter.h"
#include "services/crash/crash_reporter_exceptions.h"

namespace duovex::services {
namespace {

using AdapterNames = CrashReporterServiceConsts::AdapterNames;
using Keys = CrashReporterServiceConsts::Context;

std::string Problem(const std::string& what, const char* key) { return what + ":" + key + ","; }

// Empty when there are none.
std::string FindProblems(const framework::Context& context) {
  const auto adapter = context.GetData(Keys::kName, Keys::kKeyAdapter).TryAs<AdapterNames>();
  // A missing entry, a value of another type and a null pointer all end up as null here.
  const auto options = context.GetData(Keys::kName, Keys::kKeyAdapterOptions)
                           .TryAs<CrashReporterOptions>()
                           .value_or(nullptr);

  std::string problems;
  if (!adapter) problems += Problem("Invalid", Keys::kKeyAdapter);
  if (!options) problems += Problem("Invalid", Keys::kKeyAdapterOptions);
  // Validate below dereferences the options, so both values must be there before going on.
  if (!problems.empty()) return problems;

  try {
    options->Validate();
  } catch (const CrashReporterAdapterOptionsValidationException& error) {
    problems += Problem(error.what(), Keys::kKeyAdapterOptions);
  }
  // CrashReporterService::Awake casts the options to this type without testing the result, so a
  // mismatch has to be found here.
  if (adapter == AdapterNames::Bugsnag &&
      !dynamic_cast<const CrashReporterBugsnagAdapterOptions*>(options.get())) {
    problems += Problem("Value should be either or inherited from BugsnagAdapterOptions",
                        Keys::kKeyAdapterOptions);
  }
  return problems;
}

}  // namespace

bool CrashReporterContextDef::Validate(std::string& reason) {
  const auto& context = framework::Context::GetInstance();
  const std::string name = Keys::kName;
  if (!context.HasContext(name)) {
    reason = "Context " + name + "is missing.";
    return false;
  }
  const std::string problems = FindProblems(context);
  if (!problems.empty()) reason = "Problem on context parameters : [" + name + "]: " + problems;
  return problems.empty();
}

}  // namespace duovex::services
