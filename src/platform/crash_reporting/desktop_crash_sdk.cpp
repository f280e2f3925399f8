/*
 * Turns handled exceptions and severe console lines into JSON files, one per report. Console lines
 * arrive in OnLog on any thread, but reports are built and written on the main thread, because
 * only the breadcrumbs have a lock. Both kinds of error meet in Send, where callbacks may change
 * or drop them before the file is written and the oldest ones are removed.
 */
#include "platform/crash_reporting/desktop_crash_sdk.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "support/files.h"
#include "support/save_outcomes.h"

namespace duovex::platform {
namespace {

namespace fs = std::filesystem;
using support::JsonValue;

JsonValue OrNull(const std::optional<std::string>& text) {
  return text ? JsonValue(*text) : JsonValue();
}

}  // namespace

DesktopCrashSdk::DesktopCrashSdk(const fs::path& data_folder)
    : folder_(data_folder / kFolderName) {}

void DesktopCrashSdk::Start(CrashSdkConfiguration configuration) {
  // Stops listening before the configuration that OnLog reads is replaced. Listening begins again
  // only after on_session has had its say.
  console_.reset();
  configuration_ = std::move(configuration);
  if (configuration_.auto_track_sessions) {
    session_.emplace();
    if (configuration_.on_session && !configuration_.on_session(*session_)) session_.reset();
  }
  console_ = engine::Console::Listen(std::bind_front(&DesktopCrashSdk::OnLog, this));
}

void DesktopCrashSdk::AddMetadata(const std::string& section, const std::string& key,
                                  JsonValue value) {
  // Creates the section if need be; a later value for the same key replaces the earlier one.
  metadata_[section][key] = std::move(value);
}

void DesktopCrashSdk::Notify(const std::exception& error, const CrashReportCallback& callback) {
  Send({.message = error.what(), .handled = true}, callback);
}

void DesktopCrashSdk::OnLog(engine::LogType type, const std::string& message) {
  if (configuration_.auto_detect_errors && configuration_.enabled_error_types.engine_log &&
      type >= configuration_.notify_log_level) {
    // ReportLogged and Send use members that have no lock, so a line from another thread is posted
    // to the main one.
    if (std::this_thread::get_id() == main_thread_) {
      ReportLogged(message);
    } else {
      engine::Runtime::Post(lifetime_.Guard([this, message] { ReportLogged(message); }));
    }
  }

  // Locked only after the reporting above: ToJson takes this same mutex, which is not recursive,
  // so holding it there would deadlock. A line reported directly is therefore not yet among its
  // own report's breadcrumbs.
  const std::lock_guard lock(breadcrumbs_mutex_);
  breadcrumbs_.push_back(message);
  // With a maximum of 0, the line just added is dropped again.
  if (std::ssize(breadcrumbs_) > configuration_.maximum_breadcrumbs) breadcrumbs_.pop_front();
}

void DesktopCrashSdk::ReportLogged(const std::string& message) {
  const double now = engine::Time::RealTime();
  const std::chrono::duration<double> period = configuration_.unique_log_period;
  // Once the expired entries are gone, emplace succeeds only for a message not reported within the
  // period. With 5 seconds, one sent at 10 is held back at 12 and sent again at 15; the repeat at
  // 12 does not extend the wait.
  std::erase_if(recently_reported_,
                [&](const auto& entry) { return now - entry.second >= period.count(); });
  if (recently_reported_.emplace(message, now).second) Send({.message = message}, {});
}

void DesktopCrashSdk::Send(CrashReport report, const CrashReportCallback& callback) {
  // A copy, so what the callbacks change stays in this one report. The report's own callback goes
  // first, and on_send sees its changes.
  report.metadata = metadata_;
  if (callback && !callback(report)) return;
  if (configuration_.on_send && !configuration_.on_send(report)) return;

  // The names sort by age.
  const fs::path file =
      folder_ / fmt::format("{}-{:06}.json", engine::Time::UtcNow().ToString("yyyyMMdd-HHmmss"),
                            ++report_count_);
  std::error_code error;
  // A new folder must outlast a power cut too, or the report goes with it.
  if (support::MakeFolders(folder_, error)) error = support::SyncFolderOf(folder_);
  if (!error) error = support::WriteFileAtomically(file, support::DumpJson(ToJson(report), 2));
  support::SaveOutcomes::ReportOneOff(error);
  if (error) engine::Console::LogWarning("Cannot write " + file.string() + ": " + error.message());
  RemoveOldReports();
}

JsonValue DesktopCrashSdk::ToJson(const CrashReport& report) {
  const std::lock_guard lock(breadcrumbs_mutex_);
  return {
      {"message", report.message},
      {"handled", report.handled},
      {"severity", report.severity},
      {"context", OrNull(report.context)},
      {"userId", OrNull(session_ ? session_->user_id : std::nullopt)},
      {"app",
       {{"version", engine::Runtime::Version()},
        {"releaseStage", configuration_.release_stage},
        {"scriptingBackend", configuration_.scripting_backend},
        {"runtime", configuration_.runtime},
        {"apiCompatibility", configuration_.api_compatibility}}},
      {"metadata", report.metadata},
      {"breadcrumbs", breadcrumbs_},
  };
}

// File names start with the UTC time, so the first in the sorted set is the oldest. With 21 files
// one is removed. A name leaves the set even if its file cannot be deleted, which keeps the loop
// finite.
void DesktopCrashSdk::RemoveOldReports() const {
  std::error_code ignored;
  std::set<std::string> files;
  for (support::FolderEntry& entry : support::EntriesOf(folder_, ignored))
    files.insert(std::move(entry.name));
  for (; files.size() > kMaxReports; files.erase(files.begin()))
    std::ignore = support::RemoveFile(folder_ / *files.begin());
}

}  // namespace duovex::platform
