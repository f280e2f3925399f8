/*
 * Declares the crash reporting service, which owns its adapter and shares the SDK. A null adapter
 * is a normal state, and it is how the service stands before Awake and after an Awake that found
 * no adapter it could make.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/online/iuser_service.h"
#include "contracts/services/icrash_reporter_service.h"
#include "framework/services/abstract_service.h"
#include "platform/crash_reporting/crash_sdk.h"
#include "services/crash/crash_reporter_adapter.h"

namespace duovex::services {

// Makes the adapter that its context names and passes everything on to it. Without an adapter every
// call is ignored.
class CrashReporterService : public framework::AbstractService,
                             public contracts::ICrashReporterService {
 public:
  explicit CrashReporterService(std::shared_ptr<platform::ICrashSdk> sdk);

  void Awake() override;
  void Start() override;

  void SetUserId(const std::string& user_id);

  void AddMetadata(const std::string& key, const Metadata& value) override;
  void AddMetadata(const std::string& key, MetadataCallback callback) override;
  void RemoveMetadata(const std::string& key) override;
  void RecordException(const std::exception& error, const Metadata& metadata = {},
                       const std::optional<std::string>& context_name = {}) override;

 private:
  // The adapter is given a reference to this object, so it must not be null. It is declared before
  // adapter_ because members are destroyed in reverse order, which keeps the SDK alive until the
  // adapter is gone.
  std::shared_ptr<platform::ICrashSdk> sdk_;
  std::unique_ptr<ICrashReporterAdapter> adapter_;
  framework::ServiceDependency<contracts::IUserService> user_service_{this};
};

}  // namespace duovex::services
