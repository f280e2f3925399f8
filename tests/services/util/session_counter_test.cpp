/*
 * Checks when a new start continues the last session, and which session number it then reports.
 */
#include "services/util/session_counter.h"

#include <gtest/gtest.h>

#include "framework/file/dictionary_file.h"
#include "framework/util/util.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using SessionCounterTest = test::ServiceFixture;

TEST_F(SessionCounterTest, ASessionGoesOnForLessThanHalfAnHour) {
  const std::int64_t now = framework::Util::GetTime();
  // The limit is 1800 seconds: 1799 still continues the session, and so does an end in the future.
  // INT64_MIN would overflow a plain subtraction from now.
  const std::pair<std::int64_t, bool> cases[] = {
      {0, false}, {INT64_MIN, false}, {now - 1800, false}, {now - 1799, true}, {now + 9000, true}};
  store.SetLong("_sessionNumber", 4);
  for (const auto& [end_time, adjacent] : cases) {
    store.SetLong("_lastSessionEndtime", end_time);
    EXPECT_EQ(SessionCounter().IsAdjacentSession(), adjacent) << end_time;
    EXPECT_EQ(SessionCounter().SessionNumber(), adjacent ? 4 : 5) << end_time;
  }
}

TEST_F(SessionCounterTest, TheEndIsFlushedAndTheNumberNeverWritten) {
  SessionCounter().Kill();
  KillAndRestart();
  EXPECT_FALSE(store.HasKey("_sessionNumber"));

  framework::DictionaryFile file("sessions");
  file.SetLong("_sessionNumber", 7);
  // The file holds no end time, so 7 instead of 8 shows that the end written by Kill survived the
  // restart.
  EXPECT_EQ(SessionCounter(file).SessionNumber(), 7);
}

}  // namespace
}  // namespace duovex::services
