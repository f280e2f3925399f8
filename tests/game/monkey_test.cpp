/*
 * Plays the game at random from a fixed saved board and checks at intervals that the player can
 * still go on. An act is a drop, a tap, a back press or an offer of videos, followed by a pause of
 * random length, and it is noted in history_. The draws come from one generator seeded with the
 * test parameter, so a failing seed can be run again and the printed history shows what led up to
 * it. Twelve acts make a round, and a round ends with a wait and a look for a way forward.
 */
#include <random>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/grid/grid_block.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/rotate_power_up.h"
#include "game/powerups/undo_power_up.h"
#include "game/records/shapes.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

// Presses whatever is on screen, too quickly, to find the orders of events that lock the game up.
class MonkeyTest : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  template <class T>
  const T& AnyOf(const std::vector<T>& items) {
    // An empty list would divide by zero here, so the callers return early when they have nothing
    // to choose from.
    return items[random_() % items.size()];
  }

  static std::vector<engine::Object*> ReachableButtons() {
    std::vector<engine::Object*> buttons;
    for (engine::Button* button : engine::Scene::Root().GetAllInChildren<engine::Button>()) {
      if (!button->IsLive() || !button->IsInteractable()) continue;
      // A button counts only if a touch at its centre lands on it or on a child whose nearest
      // button it is. One that lies under a panel is live and interactable but drops out here.
      const engine::Object* hit = engine::HitTestUi(button->Owner().WorldRect().Center());
      if (hit && hit->GetInParents<engine::Button>() == button) buttons.push_back(&button->Owner());
    }
    return buttons;
  }

  void TapAButton() {
    const std::vector<engine::Object*> buttons = ReachableButtons();
    if (buttons.empty()) return;
    // The rest of the main menu has nothing to do with the game.
    const engine::Object& button = Find("PlayButton") ? Get("PlayButton") : *AnyOf(buttons);
    history_ += " " + button.Name();
    Tap(button);
  }

  void MakeAMove() {
    if (!game::Game::CurrentBoard()) return;
    std::vector<std::array<int, 3>> moves;
    for (const game::Piece* piece : Board().Tray().GetPieceObj()) {
      const auto blocks = game::BlocksOf(piece->GetPieceData());
      // One number walks the 10 by 10 grid: cell 37 is column 7, row 3.
      for (int cell = 0; cell < 100; ++cell) {
        if (Board().Grid().Fits(blocks, cell % 10, cell / 10)) {
          moves.push_back({piece->PieceIndex(), cell % 10, cell / 10});
        }
      }
    }
    if (moves.empty()) return;
    const auto [slot, x, y] = AnyOf(moves);
    // A drag over a panel would press its buttons.
    if (engine::HitTestUi(PointOf(slot))) return;
    history_ += " move";
    DropAt(slot, x, y);
  }

  void OfferBothVideos() {
    if (!game::Game::CurrentBoard() || !Board().ControlsEnabled()) return;
    history_ += " offer";
    const auto& power_ups = game::PowerUpManager::Instance();
    power_ups.GetPowerUp<game::RotatePowerUp>()->ChangeUIState(game::UIState::ShowW2E);
    power_ups.GetPowerUp<game::UndoPowerUp>()->ChangeUIState(game::UIState::ShowW2E);
  }

  void Act() {
    // Of the twenty values, 0 to 9 make a move, 10 to 17 tap, 18 goes back and 19 offers videos.
    // With the PlayButton on screen, 18 falls through to the offer too, so back is not pressed
    // there.
    const unsigned choice = random_() % 20;
    if (choice < 10) {
      MakeAMove();
    } else if (choice < 18) {
      TapAButton();
    } else if (choice == 18 && !Find("PlayButton")) {
      history_ += " back";
      PressBack();
    } else {
      OfferBothVideos();
    }
    // A tap may have started a video. It ends before a frame passes, watched in two cases out of
    // three.
    if (ads->IsRewardedVideoInProgress()) {
      const bool watched = random_() % 3 != 0;
      history_ += watched ? " watched" : " skipped";
      ads->FinishRewardedVideo(watched);
    }
    // Half of the pauses last 0 to 5 frames and the other half 0 to 39, so many acts fall in the
    // middle of what the last one began.
    const int frames = random_() % 2 ? random_() % 6 : random_() % 40;
    history_ += "+" + std::to_string(frames);
    Step(frames);
  }

  void ExpectAWayForward() {
    Wait(3.5);
    ASSERT_THAT(ReachableButtons(), Not(IsEmpty()));
    // With the PlayButton or some UI at this point, a reachable button is way forward enough.
    // Otherwise the board itself has to be playable.
    if (Find("PlayButton") || engine::HitTestUi({540, 960})) return;
    ASSERT_TRUE(Board().InProgress());
    ASSERT_TRUE(Board().ControlsEnabled());
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::string history_;
};

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(0, 3));

TEST_P(MonkeyTest, NeverLocksTheGame) {
  SetGameConfig({{"RewardedContinue_key", "rewardedPlaybutton"}});
  game::GameData data = SavedGame(Checkerboard(), {kDot, kDot, kSquare}, 400);
  data.pieces = {{kDot, 3}, {kDomino, 1}};
  OpenSaved(data);
  ads->rewarded_ready = true;
  for (int round = 0; round < 10; ++round) {
    for (int i = 0; i < 12; ++i) Act();
    if (Engine().HasQuit()) return;
    ExpectAWayForward();
    // A failed ASSERT in ExpectAWayForward returns from that function alone, so the failure is
    // asked for here, before the next round can act on a locked game.
    if (HasFailure()) SaveScreenshot("monkey" + std::to_string(GetParam()));
    ASSERT_FALSE(HasFailure()) << history_;
    history_ += "\n";
  }
}

}  // namespace
}  // namespace duovex::test
