/*
 * Checks the replay in both directions: calls and bus events that must become text in the session
 * file, and text written by hand that must become a GIF, progress reports and a result. The
 * fixture starts the services, runs routines on the root scene until they end, and keeps what the
 * recording callbacks reported for the test to inspect. The last test drives the replay scene
 * directly, without a session file. Entries begin with a number for their kind: 1 score, 2 blocks,
 * 3 line, 4 new tray, 5 piece taken from the tray.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "screens/share/replay/vexlo_replay.h"
#include "screens/share/replay/vexlo_replay_scene.h"
#include "support/files.h"
#include "tests/screens/share/decoded_gif.h"
#include "tests/support/app/app_harness.h"

namespace duovex::screens {
namespace {

using contracts::Type;
using engine::Vec2;
using support::JsonValue;
using test::DecodedGif;
using testing::ElementsAre;

class ReplayTest : public testing::Test {
 protected:
  ReplayTest() { app_.StartServices(); }

  static engine::RoutineId Start(engine::Routine routine) {
    return StartRoutine(engine::Scene::Root(), std::move(routine));
  }

  // Steps the app until the routine has ended. A failed ASSERT here leaves just this helper, so
  // the calling test still goes on to its own checks.
  void Run(engine::Routine routine) {
    const engine::RoutineId id = Start(std::move(routine));
    ASSERT_TRUE(app_.StepUntil([id] { return !engine::IsRoutineRunning(id); }, 60));
  }

  // A missing file reads as "none", which keeps it apart from a session that exists but has no
  // entries yet, "".
  static std::string Record() {
    return support::ReadFile(VexloReplay::SessionPath()).value_or("none");
  }

  static void Write(const std::string& record) {
    ASSERT_FALSE(support::WriteFileAtomically(VexloReplay::SessionPath(), record));
  }

  // Cancels once the progress reaches `cancel_at`.
  void RecordGif(float cancel_at = 101) {
    progress_.clear();
    last_flags_.clear();
    // Stays empty when the closing callback is not called, so a test can tell "no report" from a
    // report of false. The default limit of 101 lies above the final 100 and therefore never
    // cancels.
    cancelled_.reset();
    Run(VexloReplay::RecordGIF(
        [this, cancel_at](float percent) {
          progress_.push_back(percent);
          // Started, not run to its end: this callback is called from inside the recording, and
          // waiting here would step the app from within its own step.
          if (percent >= cancel_at) Start(VexloReplay::CancelRecording());
        },
        [this](int, const engine::Sprite&, bool last) { last_flags_.push_back(last); },
        [this](bool cancelled, const auto&) { cancelled_ = cancelled; }));
  }

  std::optional<DecodedGif> Gif() { return DecodedGif::Read(app_.DataFolder() / "replay.gif"); }

  // Samples one pixel inside the cell and compares it with the same spot in cell (9, 9), so that
  // cell must be empty in the frame. Cell (3, 5) is sampled at 38 + 3 * 25.65 = 114.95 and 62 + 5
  // * 25.65 = 190.25.
  static bool HoldsBlock(const engine::Bitmap& frame, int x, int y) {
    const auto at = [&](int column, int row) {
      return frame.At(38 + column * 25.65, 62 + row * 25.65);
    };
    return at(x, y) != at(9, 9);
  }

  test::AppHarness app_;
  std::vector<float> progress_;
  std::vector<bool> last_flags_;
  std::optional<bool> cancelled_;
};

TEST_F(ReplayTest, WritesOnlyTheLastOfARunOfScoresAndSkipsWhatIsMalformed) {
  using game::Topic;
  VexloReplay::OnMessageBusEvent({Topic::ScoreUpdate, {}, game::ScoreData{30}});
  VexloReplay::OnMessageBusEvent({Topic::ScoreUpdate, {}, game::ScoreData{37}});
  VexloReplay::OnMessageBusEvent({Topic::ScoreUpdate, {}});
  VexloReplay::OnMessageBusEvent({Topic::PieceTrayNew, 7});
  // Scores are held back, so nothing is in the file yet. The 37 goes in ahead of the first line
  // entry, and the 30 it replaced never does.
  EXPECT_EQ(Record(), "");
  Run(VexloReplay::AddBlocks({}));
  // A line is told by what its cells share: (0,5) and (1,5) give row 5 as [5,1], (2,0) and (2,1)
  // give column 2 as [2,2]. The diagonal pair and the single cell fix no direction and are
  // dropped.
  Run(VexloReplay::RemoveLines({{{0, 5}, {1, 5}}, {{2, 0}, {2, 1}}, {{0, 0}, {1, 1}}, {{0, 0}}}));
  Run(VexloReplay::PieceTrayNew({BlockGroup{Type::Piece_1x1, {{0, 0}}}, std::nullopt}));
  Run(VexloReplay::UpdateScore(50));
  Run(VexloReplay::Destroy());
  EXPECT_EQ(Record(), "[1,37],[3,[5,1]],[3,[2,2]],[4,[[8,[[0,0]]],null]],[1,50],");
  Run(VexloReplay::NewSession());
  EXPECT_EQ(Record(), "");
}

TEST_F(ReplayTest, ARecordBecomesALoopingGifWithAFrameForEachChange) {
  Write(
      "[4,[[8,[[0,0]]],null,null]],[5,0],[2,[4,[[3,5],[4,5],[3,6],[4,6]]]],[0,0],[9,1],[1,4],[3,[5,"
      "1]],");
  RecordGif();
  EXPECT_EQ(cancelled_, false);
  EXPECT_THAT(last_flags_, ElementsAre(false, false, true));
  // The seven entries, unknown kinds included, share the first 30 percent in steps cut to whole
  // numbers: 30 * 2 / 7 = 8.57 is reported as 8. The four frames share the other 70, at 17.5 each.
  EXPECT_THAT(progress_, ElementsAre(0, 0.1f, 4, 8, 12, 17, 21, 25, 30, 30, 47.5f, 65, 82.5f, 100));
  EXPECT_EQ(Record(), "none");
  EXPECT_FALSE(app_.Find("Replay Root"));

  const DecodedGif gif = Gif().value();
  EXPECT_TRUE(gif.loops);
  ASSERT_THAT(gif.delays, ElementsAre(20, 20, 20, 150));
  EXPECT_EQ(std::pair(gif.frames[0].Width(), gif.frames[0].Height()), std::pair(505, 405));
  EXPECT_FALSE(HoldsBlock(gif.frames[0], 3, 5));
  EXPECT_TRUE(HoldsBlock(gif.frames[1], 3, 5));
  // Removing row 5 clears (3, 5) but leaves (3, 6) where it was: blocks do not fall into the gap.
  EXPECT_FALSE(HoldsBlock(gif.frames[2], 3, 5));
  EXPECT_TRUE(HoldsBlock(gif.frames[2], 3, 6));

  // A weak pointer does not keep the picture alive, so its expiry shows that a new session lets go
  // of the old frames.
  const std::weak_ptr<const engine::Picture> frame = VexloReplay::GetFrames().at(3).GetPicture();
  Run(VexloReplay::NewSession());
  EXPECT_TRUE(frame.expired());
}

TEST_F(ReplayTest, OnlyTheLastHundredChangesGiveFrames) {
  std::string record = "[2,[8,[[0,0]]]],";
  for (int i = 0; i < 100; ++i) record += "[3,[4,1]],";
  Write(record);
  // The record holds 101 changes. Stopping at 30, once the entries are played, leaves the frames
  // there to look at. The first change gets no frame of its own, yet its block must show in the
  // first one.
  RecordGif(30);
  const std::vector<engine::Sprite> frames = VexloReplay::GetFrames();
  ASSERT_EQ(frames.size(), 100u);
  EXPECT_TRUE(HoldsBlock(frames[0].GetPicture()->Rasterize(505, 405), 0, 0));
}

TEST_F(ReplayTest, ACancelKeepsTheRecordAndIsReportedOnlyWithAWholeFile) {
  const std::string record = "[2,[8,[[0,0]]]],[2,[8,[[1,0]]]],";
  Write(record);
  // Two changes and the closing frame make three frames of 23.33 percent each. The limit of 76 is
  // thus first passed at 30 + 2 * 23.33 = 76.67, late enough for the file to be completed, while
  // the earlier limits leave neither file nor report.
  for (const float cancel_at : {0.f, 15.f, 50.f, 76.f}) {
    SCOPED_TRACE(cancel_at);
    RecordGif(cancel_at);
    const bool whole = cancel_at == 76;
    EXPECT_EQ(cancelled_, whole ? std::optional(true) : std::nullopt);
    EXPECT_EQ(Gif().has_value(), whole);
    EXPECT_EQ(Record(), record);
  }
}

TEST_F(ReplayTest, ACutRecordLosesItsEndAndADamagedOneIsReported) {
  // An empty record still gives the closing frame. An unfinished last entry is dropped, while a
  // complete one counts even without its trailing comma.
  const std::pair<std::string, std::size_t> kFramesByRecord[] = {
      {"", 1}, {"[2,[8,[[0,", 1}, {"[3,[4,1]],[2,[8,[[0,0]]", 2}, {"[3,[4,1]]", 2}};
  for (const auto& [record, frames] : kFramesByRecord) {
    Write(record);
    RecordGif();
    EXPECT_EQ(cancelled_, false) << record;
    EXPECT_EQ(Gif().value().frames.size(), frames) << record;
  }

  // Appending has to drop the unfinished tail first, or the new entry would end up inside the
  // broken one.
  Write("[5,0],[2,[8,");
  Run(VexloReplay::PieceTrayRemove(1));
  EXPECT_EQ(Record(), "[5,0],[5,1],");

  // This entry is closed but cannot be parsed, so it is not taken for a cut end: the recording
  // reports true and logs the damage.
  Write("[5,0],[5,oops],");
  RecordGif();
  EXPECT_EQ(cancelled_, true);
  EXPECT_TRUE(app_.Log().Contains("replay.json is damaged"));
}

TEST_F(ReplayTest, TheSceneReplacesBlocksAndSkipsMalformedTrayEntries) {
  using Scene = VexloReplayScene;
  Run(Scene::Init(505, 405));
  Run(Scene::AddBlocks({Type::Piece_1x1, {{3, 7}}}));
  Run(Scene::AddBlocks({Type::Piece_2x1, {{3, 7}}}));
  // The second piece takes over cell (3, 7), and newly added blocks stay at 0.8 until
  // FixSizeLastBlocks brings them to 0.9.
  EXPECT_EQ(app_.Get("Replay_Grid_3x7").LocalScale().x, 0.8f);
  Run(Scene::FixSizeLastBlocks());
  EXPECT_EQ(app_.Get("Replay_Grid_3x7").LocalScale().x, 0.9f);
  Run(Scene::AddBlocks({Type::Empty, {{0, 0}}}));
  EXPECT_EQ(app_.Get("Replay_Grid").Children().size(), 1u);

  Run(Scene::PieceTrayNew(JsonValue::parse("[[8,[[0,0]]],[8,[[0,0]]],[8,[[4,4]]],[8,[[0,0]]]]")));
  // Of this tray only the null empties its slot: the entry of type 0 and the cell with a single
  // number leave slots 0 and 2 in place. Slot numbers 3 and -1 below match no slot and must not
  // raise an exception.
  Run(Scene::PieceTrayNew(JsonValue::parse("[[0,[[1,1]]],null,[8,[[1]]]]")));
  Run(Scene::PieceTrayRemove(3));
  Run(Scene::PieceTrayRemove(-1));
  EXPECT_LT((app_.Get("Replay_PieceTray_0").LocalPosition() - Vec2{1.35f, -11.9f}).Length(), 1e-4);
  EXPECT_FALSE(app_.Find("Replay_PieceTray_1"));
  EXPECT_LT((app_.Get("Replay_PieceTray_2").LocalPosition() - Vec2{7.1f, -10.7f}).Length(), 1e-4);
  EXPECT_THAT(app_.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
}

}  // namespace
}  // namespace duovex::screens
