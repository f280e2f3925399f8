/*
 * Turns the options into the SDK's start configuration and completes what the SDK reports through
 * hooks. Initialize() installs two of them: one remembers each new session and gives it the user
 * id, the other asks the metadata callbacks for their values as a report is sent. Fixed metadata
 * goes straight to the SDK, and a recorded exception brings its own details in a hook for that
 * report alone. The installed hooks capture the adapter, which is why lifetime_ guards them.
 */
#include "services/crash/crash_reporter_bugsnag_adapter.h"

#include <utility>

#include "engine/core/settings.h"
#include "framework/json/json_fields.h"
#include "services/crash/crash_reporter_exceptions.h"

namespace duovex::services {
namespace {

// An SDK callback that runs `hook` and never drops what it is shown.
template <class Hook>
auto LetThrough(Hook hook) {
  // The lambda is mutable so that a hook whose call operator is not const can run on the stored
  // copy.
  return [hook](auto& subject) mutable {
    hook(subject);
    return true;
  };
}

}  // namespace

void CrashReporterBugsnagAdapterOptions::Validate() const {
  if (api_key.empty()) throw CrashReporterAdapterOptionsValidationException("ApiKey");
}

CrashReporterBugsnagAdapter::CrashReporterBugsnagAdapter(
    std::shared_ptr<const CrashReporterBugsnagAdapterOptions> options, platform::ICrashSdk& sdk)
    : options_(std::move(options)), sdk_(sdk) {
  // The member is tested because the parameter has been moved from and is null by now.
  if (!options_) throw CrashReporterInvalidArgumentException("options");
}

void CrashReporterBugsnagAdapter::Initialize() {
  sdk_.Start({
      .api_key = options_->api_key,
      .auto_detect_errors = options_->auto_notify,
      .enabled_error_types = {.anrs = options_->auto_detect_anrs,
                              .crashes = options_->auto_detect_crashes,
                              .app_hangs = options_->auto_detect_app_hangs,
                              .thermal_kills = options_->auto_detect_thermal_kills,
                              .engine_log = options_->auto_detect_engine_log,
                              .ooms = options_->auto_detect_ooms},
      .auto_track_sessions = options_->auto_capture_sessions,
      .unique_log_period = std::chrono::seconds(options_->unique_logs_per_second),
      .notify_log_level = options_->notify_level,
      .release_stage = GetReleaseStage(),
      .maximum_breadcrumbs = options_->maximum_breadcrumbs,
      .scripting_backend = engine::Setting("crashReporter.scriptingBackend"),
      .runtime = engine::Setting("crashReporter.runtime"),
      .api_compatibility = engine::Setting("crashReporter.apiCompatibility"),
      .on_send = LetThrough(lifetime_.Guard([this](auto& report) { OnSend(report); })),
      .on_session = LetThrough(lifetime_.Guard([this](auto& session) { OnSession(session); })),
  });
}

void CrashReporterBugsnagAdapter::SetUserId(const std::string& user_id) {
  // Kept for the sessions still to come, so the id may be set before the first one starts; a
  // running session gets it at once.
  user_id_ = user_id;
  if (session_) session_->user_id = user_id;
}

void CrashReporterBugsnagAdapter::AddMetadata(const std::string& key, const Metadata& value) {
  // This value is fixed at the call, whereas a callback's is worked out at each send.
  sdk_.AddMetadata(Section(), key, framework::ToJsonValue(value));
}

void CrashReporterBugsnagAdapter::AddMetadata(const std::string& key, MetadataCallback callback) {
  // An empty callback would otherwise fail only later, in OnSend(), far from the caller that
  // passed it.
  if (!callback) throw CrashReporterInvalidArgumentException("metadataCallback");
  callbacks_.Set(key, std::move(callback));
}

void CrashReporterBugsnagAdapter::RecordException(const std::exception& error,
                                                  const Metadata& metadata,
                                                  const std::optional<std::string>& context_name) {
  // The hook refers to the arguments by reference, so it is valid only until this method returns.
  sdk_.Notify(error, LetThrough([&](platform::CrashReport& report) {
                // Without a name, the report keeps the context it came with.
                if (context_name) report.context = context_name;
                for (const auto& [key, value] : metadata) report.metadata[Section()][key] = value;
              }));
}

std::string CrashReporterBugsnagAdapter::Section() const {
  return options_->override_meta_data_section.empty() ? "Global"
                                                      : options_->override_meta_data_section;
}

void CrashReporterBugsnagAdapter::OnSend(platform::CrashReport& report) const {
  const auto callbacks = callbacks_;  // One of them may remove itself.
  // A value replaces what the report already holds under the same section and key.
  for (const auto& [key, callback] : callbacks) report.metadata[Section()][key] = callback();
}

void CrashReporterBugsnagAdapter::OnSession(platform::CrashSession& session) {
  // Only the address is kept, so the session has to stay alive until the next one takes its place,
  // as SetUserId() writes through it.
  session_ = &session;
  if (user_id_) session.user_id = user_id_;
}

}  // namespace duovex::services
