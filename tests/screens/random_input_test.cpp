// Plays the app like a toddler: taps, drags and back presses at random, faster than the panels
// slide. Every so often it closes whatever is open and checks that the game can still be played.
#include <deque>
#include <random>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/pieces/piece_tray.h"
#include "screens/panels/popup_panel.h"
#include "support/text.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

using engine::Vec2;

constexpr int kRounds = 8;
constexpr int kActionsPerRound = 25;

// What closes each thing that can be open, topmost first.
constexpr const char* kWaysOut[] = {"PlaceholderAd/CloseButton",
                                    "PopupPanel/MessageLabel",
                                    "CreditsPanel/CloseButton",
                                    "ThemeBrowser/CloseButton",
                                    "ResumeButton",
                                    "RestartButton",
                                    "ContinueGamePanel/BackButton",
                                    "FTUEUndoAcceptButton",
                                    "VideoPlaceHolder",
                                    "CloseMenuButton",
                                    "PlayButton"};

// The test parameter seeds the generator, and the helpers here take their choices from it. Act
// plays one random action, CloseEverything brings the app back to a playable board, and
// SwitchToADoomedGame sets up a game likely to be lost.
class RandomInputTest : public ScreensTest, public ::testing::WithParamInterface<int> {
 protected:
  // The limit has to be above zero, since it is a divisor. Results run from 0 to limit - 1.
  int Below(int limit) { return random_() % limit; }
  Vec2 AnyPoint() { return Vec2(Below(engine::Screen::kWidth), Below(engine::Screen::kHeight)); }

  void Note(std::string action) {
    history_.push_back(fmt::format("{}: {}", engine::Time::FrameCount(), action));
    // A drag can note a back press as well, so the 25 actions of a round add at most 50 notes.
    // With the limit at 50, a failure's trace reaches back about a round or more.
    if (history_.size() > 2 * kActionsPerRound) history_.pop_front();
  }

  // The privacy dialogs and the leaderboard are not the screens' own.
  void TapAt(Vec2 point) {
    // The hit may be a label or picture inside a button, so the button is looked for among its
    // parents.
    const engine::Object* hit = engine::HitTestUi(point);
    const auto* button = hit ? hit->GetInParents<engine::Button>() : nullptr;
    const std::string name = button ? button->Owner().Name() : "nothing";
    if (name == "Privacy" || name == "Leaderboard") return;
    Note("tap " + name);
    Tap(point);
  }

  void TapAButton() {
    std::vector<Vec2> points;
    // Buttons that are not live, or whose centre is off the screen, are left out, as a tap there
    // could not reach them.
    for (engine::Button* button : engine::Scene::Root().GetAllInChildren<engine::Button>()) {
      const Vec2 center = button->Owner().WorldRect().Center();
      if (button->IsLive() && engine::Screen::kBounds.Contains(center)) points.push_back(center);
    }
    // Most lie under a panel, so look a little for one that does not.
    for (int tries = 4; !points.empty() && tries > 0; --tries) {
      const Vec2 point = points[Below(points.size())];
      const engine::Object* hit = engine::HitTestUi(point);
      // Up to three picks are thrown away when no button answers at the point. The fourth is
      // tapped whatever it hits, so covered buttons get their taps too.
      if (tries == 1 || (hit && hit->GetInParents<engine::Button>())) return TapAt(point);
    }
  }

  void PressBackUnlessItQuits() {
    if (Find("MainMenu")) return;
    Note("back");
    PressBack();
  }

  void DragAPiece() {
    // TrayPoint asks the board for its first piece, so both a board and a piece are needed before
    // the press.
    if (!HasBoard() || Board().Tray().GetPieceCount() == 0) return;
    // One drag in five goes to a fixed point. The others end at x from 100 to 979 and y from 350
    // to 1229.
    const Vec2 to = Below(5) == 0 ? Vec2{122, 78} : Vec2(100 + Below(880), 350 + Below(880));
    Note("drag");
    Press(TrayPoint());
    MoveTo(to);
    Step(Below(15));
    // Back is pressed with the piece still held in one drag of eight. The release follows either
    // way, so no press is carried into the next action.
    if (Below(8) == 0) PressBackUnlessItQuits();
    Release(to);
  }

  void Act() {
    // Of 100 equally likely rolls, 50 tap a button, 10 tap any point, 20 drag, 18 press back and 2
    // show a message.
    const int roll = Below(100);
    if (roll < 50) {
      TapAButton();
    } else if (roll < 60) {
      TapAt(AnyPoint());
    } else if (roll < 80) {
      DragAPiece();
    } else if (roll < 98) {
      PressBackUnlessItQuits();
    } else {
      Note("message");
      PopupPanel::Instance().Show("News", "");
    }
    // A third of the pauses last 0 to 39 frames and the rest 0 to 5. A pause of 0 puts two actions
    // in the same frame.
    Step(Below(3) == 0 ? Below(40) : Below(6));
  }

  // Chance alone seldom loses a game, which would leave the ending's panels out of play.
  void SwitchToADoomedGame() {
    // This counts on the end of a round, where CloseEverything and the assertions have left a game
    // in progress with nothing over it.
    Note("switch to a doomed game");
    Back();
    Click("GameOverPanel/BackButton");
    // An ad may stand between the game and the menu. Each turn closes it or waits 0.6 seconds, and
    // ten turns are the limit.
    for (int tries = 0; tries < 10 && !Find("MainMenu"); ++tries) {
      Find("PlaceholderAd") ? Click("PlaceholderAd/CloseButton") : Settle();
    }
    Settle();
    // Three times in four the tray gets 2 by 2 pieces, which have no room on the chequered board.
    // Otherwise it gets single blocks, which still fit.
    game::Game::GetInstance()->SetLastBoardGameData(Chequered(500, Below(4) == 0 ? 1 : 2));
    // Play would wait 1.2 seconds. Here the next random action may come 0 to 59 frames after the
    // tap, while the game is still opening.
    Tap("PlayButton");
    Step(Below(60));
  }

  // Returns the first path that is found, so the order of kWaysOut decides what is closed first.
  // Null means that nothing known is open, which the test also asserts.
  const char* WayOut() const {
    for (const char* path : kWaysOut) {
      if (Find(path)) return path;
    }
    // The tutorials are closed by using the button they teach. Those buttons count as a way out
    // only while their tutorial is found.
    if (Find("RotateTutorial")) return "RotateButton";
    return Find("UndoTutorial") ? "UndoButton" : nullptr;
  }

  // Done when nothing has opened for longer than any delayed step takes.
  void CloseEverything() {
    // Anything open, or a running flip animation, sets the count back to 0, so the end takes three
    // quiet passes in a row, 1.8 seconds. After 60 passes it gives up and leaves the failure to
    // the caller's assertions.
    for (int steps = 0, quiet = 0; steps < 60 && quiet < 3; ++steps) {
      Settle();
      const char* path = WayOut();
      quiet = path || (HasBoard() && Board().IsFlipAnimationPlaying()) ? 0 : quiet + 1;
      if (!path) continue;
      Note(std::string("close with ") + path);
      Tap(path);
    }
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::deque<std::string> history_;
};

TEST_P(RandomInputTest, NeverLeavesAGameWithoutControls) {
  const int seed = GetParam();
  // Seeds 1 and 3 get interstitials and 0 and 2 get none. Only seed 2 has rewarded ads that fail
  // to display.
  Options().settings["ads.interstitial"] = seed % 2 ? "fill" : "noFill";
  Options().settings["ads.rewarded"] = seed % 4 == 2 ? "failToDisplay" : "fill";
  Options().seed = seed;
  EngineHarness::Restart();
  SetGameConfig({{"TrashCan", 1},
                 {"RewardedContinue_key", "rewardedPlaybutton"},
                 {"StarSystemEnabled", seed % 3 ? 1 : 0},
                 {"Themes", seed % 5 ? 1 : 0}});
  Start();

  for (int round = 0; round < kRounds; ++round) {
    // Rounds 1, 3, 5 and 7 begin with a doomed game; the others go on with the board that the last
    // round left.
    if (round % 2 == 1) SwitchToADoomedGame();
    for (int action = 0; action < kActionsPerRound; ++action) Act();
    CloseEverything();
    // Made after the closing taps, so that the trace printed with a failed assertion includes
    // them.
    SCOPED_TRACE(support::Join(std::vector(history_.begin(), history_.end()), "\n"));
    // TearDown looks for exceptions too, but stopping here ties them to the round that caused
    // them.
    ASSERT_THAT(Log().Lines(engine::LogType::Exception), IsEmpty());
    ASSERT_STREQ(WayOut(), nullptr);
    ASSERT_TRUE(HasBoard() && Board().InProgress());
    ASSERT_TRUE(Board().ControlsEnabled());
    ASSERT_TRUE(Find("PauseButton") &&
                Find("PauseButton")->Get<engine::Button>()->IsInteractable());
    ASSERT_TRUE(CanPickUpAPiece());
  }
}

// The end of the range is left out, so the seeds are 0 to 3. Stars are off for 0 and 3, themes for
// 0 alone.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Range(0, 4));

}  // namespace

}  // namespace duovex::screens
