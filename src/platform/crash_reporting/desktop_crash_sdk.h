#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/crash_reporting/crash_sdk.h"
#include "support/lifetime.h"

namespace duovex::platform {

// The stand-in: it watches the console and writes each report as a JSON file under "crashes/",
// keeping only the newest. Nothing is uploaded.
class DesktopCrashSdk : public ICrashSdk {
 public:
  static constexpr char kFolderName[] = "crashes";
  static constexpr std::size_t kMaxReports = 20;

  explicit DesktopCrashSdk(const std::filesystem::path& data_folder);

  void Start(CrashSdkConfiguration configuration) override;
  void AddMetadata(const std::string& section, const std::string& key,
                   support::JsonValue value) override;
  void Notify(const std::exception& error, const CrashReportCallback& callback) override;

 private:
  // Runs on whichever thread logged.
  void OnLog(engine::LogType type, const std::string& message);
  void ReportLogged(const std::string& message);
  void Send(CrashReport report, const CrashReportCallback& callback);
  support::JsonValue ToJson(const CrashReport& report);
  void RemoveOldReports() const;

  std::filesystem::path folder_;
  std::thread::id main_thread_ = std::this_thread::get_id();
  CrashSdkConfiguration configuration_;
  std::optional<CrashSession> session_;
  support::JsonValue metadata_ = support::JsonValue::object();
  std::map<std::string, double> recently_reported_;  // When, in real seconds.
  int report_count_ = 0;

  std::mutex breadcrumbs_mutex_;
  std::deque<std::string> breadcrumbs_;

  support::Lifetime lifetime_;
  engine::Console::Subscription console_;
};

}  // namespace duovex::platform
