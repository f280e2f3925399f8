/*
 * Draws the line between the crash reporter and a vendor's SDK. An adapter takes the user id,
 * metadata and errors in neutral types, and each vendor derives its own settings from the options
 * base, which can check themselves through Validate(). The context constants name the entries for
 * the chosen adapter and its options.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "contracts/services/icrash_reporter_service.h"

namespace duovex::services {

struct CrashReporterServiceConsts {
  enum class AdapterNames { Bugsnag };

  static constexpr char kSdkVersion[] = "4.0.0";
  static constexpr char kServiceModuleName[] = "CrashReporterService";

  struct Context {
    static constexpr char kName[] = "ctx/crashreporterservice";
    static constexpr char kKeyAdapter[] = "Adapter";                // AdapterNames
    static constexpr char kKeyAdapterOptions[] = "AdapterOptions";  // CrashReporterOptions
  };
};

class ICrashReporterAdapterOptions {
 public:
  virtual ~ICrashReporterAdapterOptions() = default;

  // Throws CrashReporterAdapterOptionsValidationException.
  virtual void Validate() const = 0;
};

using CrashReporterOptions = std::shared_ptr<const ICrashReporterAdapterOptions>;

// What the crash reporter needs of one vendor's SDK.
class ICrashReporterAdapter {
 public:
  using Metadata = contracts::ICrashReporterService::Metadata;
  using MetadataCallback = contracts::ICrashReporterService::MetadataCallback;

  virtual ~ICrashReporterAdapter() = default;

  virtual void Initialize() = 0;
  virtual void SetUserId(const std::string& user_id) = 0;
  virtual void AddMetadata(const std::string& key, const Metadata& value) = 0;
  // The Bugsnag adapter calls this anew for each report that is sent, so the value is the one of
  // that moment.
  virtual void AddMetadata(const std::string& key, MetadataCallback callback) = 0;
  virtual void RemoveMetadata(const std::string& key) = 0;
  // In the Bugsnag adapter the metadata and the context name go into this one report only.
  virtual void RecordException(const std::exception& error, const Metadata& metadata,
                               const std::optional<std::string>& context_name) = 0;
};

}  // namespace duovex::services
