// After a power cut the disk holds what was synced, and no more.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "tests/support/app/game_harness.h"
#include "tests/support/disk_calls.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

// Whether the file was synced, then moved into place, then its folder synced: a cut at any moment
// leaves the old file or the new.
bool WrittenToLast(const std::vector<std::string>& calls, const std::string& name) {
  const std::size_t slash = name.find('/');
  const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash);
  auto at = std::ranges::find(calls, "sync " + name + ".tmp");
  for (const std::string& next : {"rename " + name + ".tmp " + name, "sync " + folder}) {
    if (at == calls.end()) return false;
    at = std::find(at, calls.end(), next);
  }
  return at != calls.end();
}

TEST(PowerCuts, LeaveEveryStandInsFileWhole) {
  WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
  const DiskCalls disk(app.DataFolder());
  app.Start();
  contracts::GameServices::GetHighScore().NewScore(5230);
  app.App().GetWiring().sdks.crash_sdk->Notify(std::runtime_error("lost"), {});
  app.Wait(1);
  app.Minimize();

  const std::vector<std::string> calls = disk.Calls();
  for (const char* name : {"device_ids.json", "game_service.json", "reminders.json"})
    EXPECT_TRUE(WrittenToLast(calls, name)) << name;
  const auto report = std::ranges::find_if(
      calls, [](const std::string& call) { return call.starts_with("rename crashes/"); });
  ASSERT_NE(report, calls.end());
  const std::string file = report->substr(report->rfind(' ') + 1);
  EXPECT_TRUE(WrittenToLast(calls, file)) << file;
}

}  // namespace
}  // namespace duovex::test
