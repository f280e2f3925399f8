#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "analytics/sdk/kanalytics.h"
#include "analytics/sdk/session.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/scene/component.h"
#include "framework/file/dictionary_file.h"
#include "game/undo/undo_command_manager.h"
#include "support/writer_threads.h"
#include "tests/game/game_fixture.h"
#include "tests/support/disk_calls.h"
#include "tests/support/frame_budget.h"

namespace duovex::test {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double, std::milli>;

// The main thread's time from one update of this to the next: what it computed, and what it
// waited for syncs. The wall clock would count the other programs on the machine too.
class FrameTime : public engine::Component {
 public:
  FrameTime(const DiskCalls& disk, std::vector<Duration>& frames) : disk_(disk), frames_(frames) {}

 protected:
  void Update() override {
    timespec computed{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &computed);
    const Duration now = std::chrono::seconds(computed.tv_sec) +
                         std::chrono::nanoseconds(computed.tv_nsec) + disk_.OwnThreadSyncTime();
    if (last_) frames_.push_back(now - *last_);
    last_ = now;
  }

 private:
  const DiskCalls& disk_;
  std::vector<Duration>& frames_;
  std::optional<Duration> last_;
};

using SaveTimeTest = GameFixture;

// Each sync takes 30 ms, as on slow flash.
TEST_F(SaveTimeTest, AClearAnUndoAndAMoveTakeNoFrameLongerThanASixtiethOfASecond) {
  const game::Shape upright = ShapeOf({"#", "#"});
  const Rows board = {"", "", "", "", "", "", "", "", ".#########", ".#########"};
  OpenSaved(SavedGame(board, {upright, kDot, kDot}));
  const DiskCalls disk(DataFolder(), 30ms);
  std::vector<Duration> frames;
  engine::Object::Create("FrameTime").Add<FrameTime>(disk, frames);
  Step();

  DropAt(0, 0, 8);
  Wait(1.5);
  ASSERT_THAT(BoardRows(), IsEmpty()) << "the domino should clear both rows";
  game::UndoCommandManager::Instance().UndoCommand();
  Wait(1.5);
  ASSERT_EQ(BoardRows().size(), 10u);
  DropAt(1, 5, 2);
  Wait(1.5);

  EXPECT_EQ(disk.OwnThreadSyncTime(), 0ns);
  EXPECT_LT(*std::ranges::max_element(frames), Duration(1000.0 / 60 * kRaceCheckerRoom));
  const game::GameData played = Board().GetGameData();
  KillAndOpen();
  EXPECT_EQ(Board().GetGameData(), played);
}

// The end of the latest session, as the analytics store's pair on the disk holds it.
std::int64_t StoredSessionEnd(GameHarness& app) {
  return framework::DictionaryFile(analytics::KAnalytics::kFilename, "", "", app.DataFolder())
      .GetLong(analytics::Session::kLastSessionEndTime, -1);
}

// Each sync takes 100 ms. A quit in a session begun after a break ends it in the signed store,
// schedules the reminders and saves the preferences: each file is written once, the store's pair in
// its own order and the others beside it, the folder synced once after them all, and the main
// thread syncs nothing itself.
TEST(SaveTime, AQuitWritesEachFileOnceAndSideBySideOffTheMainThread) {
  GameHarness app;
  app.Start();
  app.Close();
  app.Clock().Advance(3600);
  app.Launch();
  app.Start();
  app.Wait(1);
  // What the start handed its writers is theirs, however slow the machine.
  ASSERT_FALSE(support::WriterThread::WaitForAll());
  const std::int64_t session_ended_before = StoredSessionEnd(app);
  const DiskCalls disk(app.DataFolder(), 100ms);
  app.Close();

  const std::vector<std::string> calls = disk.Calls();
  EXPECT_EQ(disk.OwnThreadSyncs(), 0);
  EXPECT_LE(disk.SyncsInSeries(), 2) << testing::PrintToString(calls);
  std::map<std::string, int> renames;
  for (const std::string& call : calls) {
    if (call.starts_with("rename ")) ++renames[call.substr(call.rfind(' ') + 1)];
  }
  for (const char* file : {"preferences.json", "reminders.json", "kelvra_analytics_store"})
    EXPECT_EQ(renames[file], 1) << file << ": " << testing::PrintToString(calls);
  // Once for all, after every copy is on the disk and moved.
  EXPECT_EQ(std::ranges::count(calls, "sync ."), 1) << testing::PrintToString(calls);
  const auto folder_synced = std::ranges::find(calls, "sync .");
  EXPECT_TRUE(std::none_of(folder_synced, calls.end(), [](const std::string& call) {
    return call.starts_with("rename ") || (call.starts_with("sync ") && call != "sync .");
  })) << testing::PrintToString(calls);
  // The pair holds the session's end, as the quit wrote it.
  app.Launch();
  EXPECT_GT(StoredSessionEnd(app), session_ended_before);
}

// With the real analytics, which keeps every event in a file until the server has it.
TEST(SaveTime, AnEventTrackedInPlayWaitsForNoSyncButAPauseWaitsForIt) {
  GameHarness app;
  app.Start();
  const DiskCalls disk(app.DataFolder(), 30ms);
  GameServices::GetAnalytics().TrackEvent("tapped");
  app.Wait(0.5);
  EXPECT_EQ(disk.OwnThreadSyncTime(), 0ns);

  app.Minimize();
  app.Step();
  EXPECT_THAT(disk.Calls(), Contains("sync kelvra_analytics_buffer"));
}

// A start after a break begins a new session, which the analytics keeps in a signed store; a quit
// ends it there. The start waits for none of it, and the quit finds it written.
TEST(SaveTime, AStartWaitsForNoSyncAndAQuitFindsTheSessionWritten) {
  GameHarness app;
  app.Start();
  app.Close();
  app.Clock().Advance(3600);
  const DiskCalls disk(app.DataFolder(), 30ms);
  app.Launch();
  app.Start();
  EXPECT_EQ(disk.OwnThreadSyncTime(), 0ns);
  app.Close();
  EXPECT_THAT(disk.Calls(), Contains("sync kelvra_analytics_store.signature.tmp"));
}

// A first start makes the device's ids and announces the install, whose flag in the signed store
// must follow the event to the disk.
TEST(SaveTime, AFirstStartSyncsNothingOnTheMainThread) {
  GameHarness app;
  const DiskCalls disk(app.DataFolder(), 30ms);
  app.Start();
  EXPECT_EQ(disk.OwnThreadSyncs(), 0);
  app.Close();
  for (const char* file : {"device_ids.json", "kelvra_analytics_store"}) {
    EXPECT_THAT(disk.Calls(), Contains(std::string("rename ") + file + ".tmp " + file));
  }
}

// The ad is drawn by the app, and its frames should not wait for the pause's save; the save must
// still reach the disk, kill or not.
TEST(SaveTime, AFullScreenAdsPauseHoldsNoFrameUpAndStillSaves) {
  GameHarness app;
  app.Start();
  app.Wait(1);
  ASSERT_FALSE(support::WriterThread::WaitForAll());
  const DiskCalls disk(app.DataFolder(), 300ms);
  engine::Preferences::SetInt("watched", 1);
  engine::Runtime::SetCovered(true);
  const auto began = std::chrono::steady_clock::now();
  app.Step();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 200ms);
  EXPECT_TRUE(engine::Runtime::IsPaused());

  app.KillAndRestart();
  EXPECT_EQ(engine::Preferences::GetInt("watched"), 1);
}

}  // namespace
}  // namespace duovex::test
