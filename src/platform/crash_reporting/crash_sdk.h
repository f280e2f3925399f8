#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "support/json.h"

namespace duovex::platform {

struct CrashSession {
  std::optional<std::string> user_id;
};

// One error on its way out.
struct CrashReport {
  std::string message;
  bool handled = false;
  std::string severity = "error";
  std::optional<std::string> context;
  // Section, then key, then value.
  support::JsonValue metadata = support::JsonValue::object();
};

// May change the report; false drops it.
using CrashReportCallback = std::function<bool(CrashReport&)>;

struct CrashSdkConfiguration {
  struct ErrorTypes {
    bool anrs = true;
    bool crashes = true;
    bool app_hangs = true;
    bool thermal_kills = true;
    bool engine_log = true;
    bool ooms = true;
  };

  std::string api_key;
  bool auto_detect_errors = true;
  ErrorTypes enabled_error_types;
  bool auto_track_sessions = true;
  // The same logged error is reported once within this time.
  std::chrono::seconds unique_log_period{};
  // Console lines of this type and worse are reported; the others only leave breadcrumbs.
  engine::LogType notify_log_level = engine::LogType::Exception;
  std::string release_stage;
  int maximum_breadcrumbs = 0;

  // What the app was built with.
  std::string scripting_backend;
  std::string runtime;
  std::string api_compatibility;

  CrashReportCallback on_send;
  // The session lasts until the next one, or as long as the SDK. False drops it.
  std::function<bool(CrashSession&)> on_session;
};

// The crash-reporting SDK. It calls back on the main thread.
class ICrashSdk {
 public:
  virtual ~ICrashSdk() = default;

  virtual void Start(CrashSdkConfiguration configuration) = 0;

  // Goes with every later report.
  virtual void AddMetadata(const std::string& section, const std::string& key,
                           support::JsonValue value) = 0;

  // Reports a handled exception with the severity "error".
  virtual void Notify(const std::exception& error, const CrashReportCallback& callback) = 0;
};

}  // namespace duovex::platform
