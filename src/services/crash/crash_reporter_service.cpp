/*
 * Builds the crash adapter from the context and forwards calls to it. Awake creates the adapter,
 * Start initialises it and then hands over the user id, so they must run in that order. Calls that
 * arrive before Awake has made an adapter are dropped, not queued.
 */
#include "services/crash/crash_reporter_service.h"

#include <utility>

#include "framework/context/context.h"
#include "services/crash/crash_reporter_bugsnag_adapter.h"
#include "services/crash/crash_reporter_context_def.h"

namespace duovex::services {

CrashReporterService::CrashReporterService(std::shared_ptr<platform::ICrashSdk> sdk)
    : AbstractService("KelvraGames.Framework.Services.CrashReporter.CrashReporterService",
                      std::make_unique<CrashReporterContextDef>()),
      sdk_(std::move(sdk)) {}

// Reads the context with As and does not test the cast options for null, so it relies on the
// checks in CrashReporterContextDef.
void CrashReporterService::Awake() {
  using AdapterNames = CrashReporterServiceConsts::AdapterNames;
  using Keys = CrashReporterServiceConsts::Context;
  // A second call keeps the first adapter, with whatever it has been told so far.
  if (adapter_) return logger_.Warn("CrashReporter already initialized.");

  const auto& context = framework::Context::GetInstance();
  // For another adapter name, adapter_ stays null and the service goes on as one that ignores its
  // calls.
  if (context.GetData(Keys::kName, Keys::kKeyAdapter).As<AdapterNames>() != AdapterNames::Bugsnag) {
    return logger_.Error("CrashReporter initialization result in error.");
  }
  const auto options =
      context.GetData(Keys::kName, Keys::kKeyAdapterOptions).As<CrashReporterOptions>();
  adapter_ = std::make_unique<CrashReporterBugsnagAdapter>(
      std::dynamic_pointer_cast<const CrashReporterBugsnagAdapterOptions>(options), *sdk_);
  logger_.Debug("CrashReporter initialized successfully");
}

void CrashReporterService::Start() {
  // The adapter is initialised before it gets the user id. The user service is asked for the id
  // even when there is no adapter.
  if (adapter_) adapter_->Initialize();
  SetUserId(user_service_->GetUserId());
}

void CrashReporterService::SetUserId(const std::string& user_id) {
  if (adapter_) adapter_->SetUserId(user_id);
}

void CrashReporterService::AddMetadata(const std::string& key, const Metadata& value) {
  if (adapter_) adapter_->AddMetadata(key, value);
}

void CrashReporterService::AddMetadata(const std::string& key, MetadataCallback callback) {
  // The callback moves into the adapter; without one it is discarded and this service does not run
  // it.
  if (adapter_) adapter_->AddMetadata(key, std::move(callback));
}

void CrashReporterService::RemoveMetadata(const std::string& key) {
  if (adapter_) adapter_->RemoveMetadata(key);
}

void CrashReporterService::RecordException(const std::exception& error, const Metadata& metadata,
                                           const std::optional<std::string>& context_name) {
  if (adapter_) adapter_->RecordException(error, metadata, context_name);
}

}  // namespace duovex::services
