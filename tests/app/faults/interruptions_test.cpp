/*
 * Brings the app into one of many moments in mid-motion, interrupts it there, and compares the
 * player's progress with that of a run left alone. Reach replays the steps of a Moment from an
 * empty data folder, so that the undisturbed run and the interrupted ones start alike; ExpectKept
 * then compares, and ExpectAWayBackToPlay shows that the game can still be played. Two further
 * tests leave the consent dialog unanswered and open the app in windows of extreme sizes.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/faults/player.h"

namespace duovex::test {
namespace {

// A way to something in motion: buttons to tap, "drag" to hold a piece over the board, "drop" to
// place it, and "wait" for the game-over panel.
struct Moment {
  // Becomes the suffix of the test's name through PrintTo, so it has to be unique and hold only
  // letters, digits or underscores.
  std::string name;
  std::vector<std::string> steps;
  enum { Menu, Game, LastMove } from = Menu;
  // Takes the player back to the board afterwards.
  std::vector<std::string> way_out = {};
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

const Moment kMoments[] = {
    {"Play", {"PlayButton"}},
    {"Settings", {"SettingsButton"}, Moment::Menu, {"CloseMenuButton"}},
    {"Privacy",
     {"SettingsButton", "Privacy"},
     Moment::Menu,
     {"ErrorDialog/OkButton", "CloseMenuButton"}},
    {"Themes", {"ThemeButton"}, Moment::Menu, {"ThemeBrowser/CloseButton"}},
    {"Drag", {"drag"}, Moment::Game},
    {"LineClear", {"drop"}, Moment::Game},
    {"UndoTutorial", {"drop", "UndoButton"}, Moment::Game, {"FTUEUndoAcceptButton", "UndoButton"}},
    {"Undo", {"drop", "UndoButton", "FTUEUndoAcceptButton", "UndoButton"}, Moment::Game},
    {"RotateTutorial", {"RotateButton"}, Moment::Game, {"RotateButton"}},
    {"Rotate", {"RotateButton", "RotateButton"}, Moment::Game},
    {"Pause", {"PauseButton"}, Moment::Game},
    {"Home", {"PauseButton", "BackButton"}, Moment::Game},
    {"GameOver", {"drop"}, Moment::LastMove},
    {"Interstitial", {"drop", "wait"}, Moment::LastMove},
    {"Video",
     {"drop", "wait", "GameOverPanel/RewardedVideoButton"},
     Moment::LastMove,
     {"PlaceholderAd/CloseButton"}},
};

class Interruptions : public Player, public testing::WithParamInterface<Moment> {
 protected:
  void Reach(const Moment& moment) {
    // The app is killed before its folder is emptied, or it could write its old state back.
    Kill();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) remove_all(entry);
    if (moment.name == "Interstitial") Options().settings["ads.interstitial"] = "fill";
    Launch();
    Enter();
    // The saved games stand at 99. A record of 500 stays above a game in progress, while one of 50
    // is beaten by the last move, which brings the score to 100.
    contracts::GameServices::GetHighScore().NewScore(moment.from == Moment::Game ? 500 : 50);
    if (moment.from == Moment::Game)
      Play(SavedGame({"#.########", "#"}, {kDot, kSquare, kSquare}, 99));
    if (moment.from == Moment::LastMove)
      Play(SavedGame(Checkerboard(), {kDot, kSquare, kSquare}, 99));

    for (const std::string& step : moment.steps) {
      // Waiting before a step rather than after it leaves a final tap, drag or drop only just
      // begun when Reach returns.
      Wait(0.7);
      if (step == "drag") {
        Press(PointOf(0));
        MoveTo(HoldPoint(0, 5, 5));
      } else if (step == "drop") {
        DropAt(0, 1, 0);
      } else if (step == "wait") {
        ASSERT_TRUE(StepUntil([this] { return Find("PlaceholderAd") || Find("GameOverPanel"); }));
        Wait(2);
      } else {
        Tap(step);
      }
    }
  }

  void ExpectAWayBackToPlay() {
    // A button that is not on screen is skipped. The order matters, since closing an advertisement
    // can uncover the panel that is looked for next.
    for (const char* button :
         {"PlaceholderAd/CloseButton", "GameOverPanel/RestartButton", "ResumeButton"}) {
      if (GetParam().from == Moment::LastMove) Wait(3.5);
      if (Find(button)) Click(button);
    }
    EXPECT_TRUE(CanPlay());
  }

  // What the same moment comes to when it is left alone.
  Progress Undisturbed() {
    Reach(GetParam());
    Wait(4);
    return CurrentProgress();
  }

  void ExpectKept(Progress expected) {
    // A null game means that the undisturbed run ended without a board. Copying the found game
    // takes it out of the comparison, while record, stars and consent still count.
    const Progress found = CurrentProgress();
    // The board is compared only where the game goes on.
    if (GetParam().from != Moment::Game || expected.game.is_null()) expected.game = found.game;
    EXPECT_EQ(found, expected);
  }
};

TEST_P(Interruptions, MinimizingOrClosingLosesNothing) {
  const Progress expected = Undisturbed();
  constexpr int kFramesIntoIt = 5;
  Reach(GetParam());
  Step(kFramesIntoIt);
  Minimize();
  Clock().Advance(3600);
  Step(2);
  Restore();
  Wait(4);
  ExpectKept(expected);
  for (const std::string& button : GetParam().way_out) {
    Tap(button);
    Wait(1.5);
  }
  ExpectAWayBackToPlay();

  // Reach empties the folder again, so closing is judged on its own and not on what minimizing had
  // saved.
  Reach(GetParam());
  Step(kFramesIntoIt);
  Send(engine::InputEvent::Kind::Close);
  ASSERT_TRUE(Engine().HasQuit());
  Close();
  Relaunch();
  Wait(2);
  ExpectKept(expected);
  ExpectAWayBackToPlay();
}

INSTANTIATE_TEST_SUITE_P(During, Interruptions, testing::ValuesIn(kMoments),
                         testing::PrintToStringParamName());

TEST_F(Player, IsAskedAgainAfterLeavingAConsentDialog) {
  StartUnasked();
  Minimize();
  Restore();
  Send(engine::InputEvent::Kind::Close);
  Close();
  Launch();
  StartUnasked();
  Minimize();
  Restore();
  // True means that the services were still waiting for an answer: neither minimizing nor closing
  // was taken for one.
  EXPECT_TRUE(AnswerConsent());
  EXPECT_TRUE(CanPlay());
}

TEST_F(Player, PlaysInAWindowOfAnySize) {
  for (const auto& [width, height] :
       {std::pair{1, 1}, {30, 50}, {3000, 40}, {40, 3000}, {3840, 2160}}) {
    SCOPED_TRACE(std::to_string(width) + " by " + std::to_string(height));
    Options().window_width = width;
    Options().window_height = height;
    Kill();
    Launch();
    Enter();
    Screenshot();
    EXPECT_TRUE(CanPlay());
    EXPECT_EQ(Screenshot().Width(), width);
  }
}

}  // namespace
}  // namespace duovex::test
