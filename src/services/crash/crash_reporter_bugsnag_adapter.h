/*
 * Declares the Bugsnag settings and the adapter that applies them to an SDK it does not own. The
 * options are shared and read-only to the adapter, which itself keeps what its hooks need between
 * calls: the metadata callbacks, the user id and the current session. Initialize() installs those
 * hooks, and until then the callbacks and the id are merely stored.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/console.h"
#include "platform/crash_reporting/crash_sdk.h"
#include "services/crash/crash_reporter_adapter.h"
#include "support/lifetime.h"
#include "support/ordered_map.h"

namespace duovex::services {

struct CrashReporterBugsnagAdapterOptions : ICrashReporterAdapterOptions {
  // Validate() throws while this is empty; it checks no other field.
  std::string api_key;
  bool auto_notify = true;
  engine::LogType notify_level = engine::LogType::Exception;
  int maximum_breadcrumbs = 25;
  // The seconds within which a repeated error is reported once.
  int unique_logs_per_second = 5;
  bool auto_capture_sessions = true;
  bool auto_detect_anrs = true;
  bool auto_detect_app_hangs = true;
  bool auto_detect_ooms = true;
  bool auto_detect_crashes = true;
  bool auto_detect_thermal_kills = true;
  bool auto_detect_engine_log = true;
  // Empty for "Global".
  std::string override_meta_data_section;

  void Validate() const override;
};

// Configures the SDK from the options, and adds the user id and the metadata to what it reports.
class CrashReporterBugsnagAdapter : public ICrashReporterAdapter {
 public:
  // Throws CrashReporterInvalidArgumentException without options.
  CrashReporterBugsnagAdapter(std::shared_ptr<const CrashReporterBugsnagAdapterOptions> options,
                              platform::ICrashSdk& sdk);

  static std::string GetReleaseStage() { return "production"; }

  void Initialize() override;
  void SetUserId(const std::string& user_id) override;
  void AddMetadata(const std::string& key, const Metadata& value) override;
  void AddMetadata(const std::string& key, MetadataCallback callback) override;
  // A report being sent works on a copy of the callbacks, so a removal during it takes effect from
  // the next report.
  void RemoveMetadata(const std::string& key) override { callbacks_.Remove(key); }
  void RecordException(const std::exception& error, const Metadata& metadata,
                       const std::optional<std::string>& context_name) override;

 private:
  std::string Section() const;
  void OnSend(platform::CrashReport& report) const;
  void OnSession(platform::CrashSession& session);

  std::shared_ptr<const CrashReporterBugsnagAdapterOptions> options_;
  // Held by reference, so the SDK must outlive the adapter.
  platform::ICrashSdk& sdk_;
  support::OrderedMap<std::string, MetadataCallback> callbacks_;
  // Null until the first session starts, and never owned here.
  platform::CrashSession* session_ = nullptr;
  // While this is unset, a new session's user id is left as it is.
  std::optional<std::string> user_id_;
  // Declared last and so destroyed first, while the members that the hooks use still exist.
  support::Lifetime lifetime_;
};

}  // namespace duovex::services
