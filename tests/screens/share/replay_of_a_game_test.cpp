/*
 * Two drops in a saved game are followed through the whole replay path: the board's bus calls a
 * forwarder, VexloReplay writes the events to the session file, and RecordGIF turns that file into
 * a GIF. The session file is read before the recording starts, since a finished recording removes
 * it.
 */
#include <optional>

#include <gmock/gmock.h>

#include "game/bus/message_bus.h"
#include "screens/share/replay/vexlo_replay.h"
#include "support/files.h"
#include "tests/screens/share/decoded_gif.h"
#include "tests/support/app/game_harness.h"

namespace duovex::screens {
namespace {

using game::Topic;

struct Forwarder final : game::Subscriber {
  void OnEvent(const game::Event& event) override { VexloReplay::OnMessageBusEvent(event); }
};

TEST(ReplayOfAGameTest, TheBoardsEventsBecomeRecordsAndThenFrames) {
  // Declared before the harness and so destroyed after it, which keeps the subscriber alive while
  // the harness is torn down.
  Forwarder forwarder;
  test::GameHarness app;
  app.OpenSaved(test::SavedGame({"########"}, {test::kDomino, test::kDot, std::nullopt}));
  for (const Topic topic : {Topic::ScoreUpdate, Topic::DestroyLine, Topic::BlocksPlace,
                            Topic::PieceTrayNew, Topic::PieceTrayRemove}) {
    app.Board().GetMessageBus().Subscribe(topic, forwarder);
  }
  app.DropAt(0, 8, 0);
  app.Wait(1);
  app.DropAt(1, 4, 6);
  app.Wait(1);
  EXPECT_EQ(support::ReadFile(VexloReplay::SessionPath()),
            "[5,0],[1,2],[1,12],[2,[3,[[8,0],[9,0]]]],[3,[0,1]],[5,1],[1,13],"
            "[4,[[3,[[0,0],[1,0]]],[3,[[0,0],[1,0]]],[3,[[0,0],[1,0]]]]],[2,[8,[[4,6]]]],");

  std::optional<test::DecodedGif> gif;
  StartRoutine(
      engine::Scene::Root(),
      VexloReplay::RecordGIF([](float) {}, [](int, const engine::Sprite&, bool) {},
                             [&](bool, const auto& path) { gif = test::DecodedGif::Read(path); }));
  ASSERT_TRUE(app.StepUntil([&] { return gif.has_value(); }));
  // The entries starting with 2, 3, 4 and 2 give a frame apiece, and a closing frame, held
  // longest, makes five. Scores and tray removals give none.
  EXPECT_THAT(gif->delays, testing::ElementsAre(20, 20, 20, 20, 150));
}

}  // namespace
}  // namespace duovex::screens
