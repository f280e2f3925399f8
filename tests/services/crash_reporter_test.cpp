/*
 * Checks crash reporting from the validation of its context to the report files on disk. The
 * fixture writes a context, boots a fake user and then the reporter over the desktop SDK, and
 * Reports reads back what landed in the crashes folder. The tests log or record exceptions and
 * compare the parsed files, so they see what is really stored and not what the service holds in
 * memory.
 */
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/context/context_builder.h"
#include "platform/crash_reporting/desktop_crash_sdk.h"
#include "services/crash/crash_reporter_bugsnag_adapter.h"
#include "services/crash/crash_reporter_context_def.h"
#include "services/crash/crash_reporter_exceptions.h"
#include "services/crash/crash_reporter_service.h"
#include "support/files.h"
#include "tests/support/fakes/fake_user_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;
using engine::Console;
using framework::AnyValue;

constexpr auto kBugsnag = CrashReporterServiceConsts::AdapterNames::Bugsnag;

CrashReporterOptions OptionsWithKey(const std::string& key) {
  auto options = std::make_shared<CrashReporterBugsnagAdapterOptions>();
  options->api_key = key;
  return options;
}

// Called again with other values, it must replace the earlier ones, since the validation cases
// below run one after another in the same context.
void WriteContext(const AnyValue& adapter, const AnyValue& options) {
  framework::ContextBuilder::Create()
      .BeginContext("ctx/crashreporterservice")
      .PutData("Adapter", adapter, true)
      .PutData("AdapterOptions", options, true);
}

class CrashReporterTest : public test::ServiceFixture {
 protected:
  // The context and the user service are put in place before the reporter boots, and the report
  // tests rely on both: one looks for the user's id in the file, and for the key's absence from
  // it.
  CrashReporterService& BootReporter() {
    WriteContext(kBugsnag, OptionsWithKey("the-api-key"));
    Boot<IUserService, test::FakeUserService>().user_id = "player";
    return Boot<ICrashReporterService, CrashReporterService>(
        std::make_shared<platform::DesktopCrashSdk>(harness.DataFolder()));
  }

  // Oldest first.
  std::vector<support::JsonValue> Reports() {
    namespace fs = std::filesystem;
    std::error_code missing;
    std::vector<support::JsonValue> reports;
    // With the error code given, a folder that does not exist yet yields an empty range and so no
    // reports, instead of an exception. The set sorts the paths, because a directory iterator
    // promises no order; oldest first therefore rests on file names that sort by age.
    for (const auto& file : std::set<fs::path>(
             fs::directory_iterator(harness.DataFolder() / "crashes", missing), {})) {
      reports.push_back(*support::ParseJson(*support::ReadFile(file)));
    }
    return reports;
  }
};

TEST_F(CrashReporterTest, NamesEachProblemOfItsContext) {
  std::string reason;
  EXPECT_FALSE(CrashReporterContextDef().Validate(reason));
  EXPECT_EQ(reason, "Context ctx/crashreporterserviceis missing.");

  // Passes its own Validate, so the last case can fail only because the options are of the wrong
  // type for the adapter.
  struct OtherOptions : ICrashReporterAdapterOptions {
    void Validate() const override {}
  };
  const struct {
    AnyValue adapter, options;
    std::string problems;
  } kCases[] = {
      {0, nullptr, "Invalid:Adapter,Invalid:AdapterOptions,"},
      {nullptr, OptionsWithKey(""), "Invalid:Adapter,"},
      {kBugsnag, OptionsWithKey(""),
       "'ApiKey' option is mandatory for CrashReporter library. Please check the initialization "
       "parameters.:AdapterOptions,"},
      {kBugsnag, CrashReporterOptions(std::make_shared<OtherOptions>()),
       "Value should be either or inherited from BugsnagAdapterOptions:AdapterOptions,"},
  };
  // Each problem ends with a comma, so one context can name several: the first case yields both
  // "Invalid:Adapter," and "Invalid:AdapterOptions,".
  for (const auto& c : kCases) {
    WriteContext(c.adapter, c.options);
    EXPECT_FALSE(CrashReporterContextDef().Validate(reason));
    EXPECT_EQ(reason, "Problem on context parameters : [ctx/crashreporterservice]: " + c.problems);
  }
}

TEST_F(CrashReporterTest, ReportsALoggedExceptionOnceInFiveSecondsWithWhatLedUpToIt) {
  BootReporter();
  // A plain error makes no report of its own but is kept as a breadcrumb. The first "boom" is
  // reported with it, and the second, logged at the same clock time, is dropped, which leaves one
  // file.
  Console::LogError("an error");
  Console::LogException(std::runtime_error("boom"));
  Console::LogException(std::runtime_error("boom"));
  ASSERT_EQ(Reports().size(), 1u);
  auto report = Reports()[0];
  EXPECT_EQ(report["message"], "boom");
  EXPECT_EQ(report["userId"], "player");
  EXPECT_EQ(report["breadcrumbs"].back(), "an error");
  EXPECT_THAT(report.dump(), testing::Not(testing::HasSubstr("the-api-key")));

  harness.Clock().Advance(5);
  // The same message counts again once five seconds have passed. This time it is logged on another
  // thread, which is joined before the step, so the exception is already logged when the frame
  // runs.
  std::jthread([] { Console::LogException(std::runtime_error("boom")); }).join();
  harness.Step();
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(CrashReporterTest, AReportCarriesTheMetadataOfItsMoment) {
  auto& reporter = BootReporter();
  std::string screen = "menu";
  reporter.AddMetadata("device", {{"model", "desk"}});
  // A second callback under the same key takes the place of the first, so "replaced" must not
  // appear in the report.
  reporter.AddMetadata("screen", [] { return "replaced"; });
  reporter.AddMetadata("screen", [&] { return screen; });
  reporter.AddMetadata("gone", [] { return "x"; });
  reporter.RemoveMetadata("gone");
  // Removing takes away callbacks such as "gone", but "device" was added as plain values and is
  // still expected in the report below.
  reporter.RemoveMetadata("device");
  EXPECT_THROW(reporter.AddMetadata("k", ICrashReporterService::MetadataCallback()),
               CrashReporterInvalidArgumentException);

  // Changed after the callback was added: the report must say "board", which shows that the
  // callback runs when the exception is recorded.
  screen = "board";
  reporter.SetUserId("other");
  reporter.RecordException(std::runtime_error("handled"), {{"move", "12"}}, "placing");
  auto report = Reports().at(0);
  // The values passed with the exception, here "move", are merged with the standing metadata under
  // "Global".
  EXPECT_EQ(report["metadata"].dump(),
            R"({"Global":{"device":{"model":"desk"},"move":"12","screen":"board"}})");
  EXPECT_EQ(report["context"], "placing");
  EXPECT_EQ(report["userId"], "other");
}

TEST_F(CrashReporterTest, KeepsOnlyTheNewestReports) {
  BootReporter();
  // Each message differs, so the five-second rule for repeats drops none of them.
  for (int i = 1; i <= 30; ++i) Console::LogException(std::runtime_error(std::to_string(i)));
  auto reports = Reports();
  ASSERT_EQ(reports.size(), platform::DesktopCrashSdk::kMaxReports);
  EXPECT_EQ(reports.back()["message"], "30");
  // The last exception had 29 others before it, so 25 is the cap on breadcrumbs and not simply the
  // number there were.
  EXPECT_EQ(reports.back()["breadcrumbs"].size(), 25u);
}

}  // namespace
}  // namespace duovex::services
