/*
 * Loses a game, shares the picture of its board and checks the file, the note on the screen and
 * the tracked event. The picture is made a frame after the card appears, encoded offstage and then
 * written to the shared folder; the toast comes last and reports how it went. The tests therefore
 * wait for the toast before they read a file. Others hold up one of these stages, or block the
 * folder, to show that the frame does not wait and that a failure is reported.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "contracts/services/itheme_service.h"
#include "engine/core/offstage.h"
#include "engine/core/runtime.h"
#include "framework/util/game_consts.h"
#include "screens/share/share_picture_panel.h"
#include "screens/share/vexlo_screenshot.h"
#include "screens/widgets/theme_paint.h"
#include "support/files.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/disk_calls.h"
#include "tests/support/temp_folder.h"

namespace duovex::screens {
namespace {

using contracts::Type;

class PictureShareTest : public ScreensTest {
 protected:
  // A file that is missing or cannot be decoded gives an empty bitmap, so tests can check for
  // absence without a read error.
  engine::Bitmap Shared(const std::string& name) const {
    const auto bytes = support::ReadFile(DataFolder() / "shared" / name);
    return engine::Bitmap::Decode(bytes.value_or("")).value_or(engine::Bitmap());
  }

  // The picture that the game over's card showed, once the next game has begun.
  engine::Sprite PictureOfALossThenRestart() {
    Open();
    Lose(1234);
    // Taken before the restart, so that later pictures can be compared with it.
    engine::Sprite shown = Panel().share_image->sprite;
    Click("RestartButton");
    Settle();
    return shown;
  }

  // The file is written on a thread, and the note comes once it is on the disk.
  void ShareAndWait(std::string_view button) {
    Click(button);
    // A toast still up from an earlier share would end this wait at once, so a second share has to
    // remove the first one's.
    ASSERT_TRUE(StepUntil([this] { return Find("Toast"); }, 60));
  }
};

TEST_F(PictureShareTest, SharesThePictureInTheCurrentThemeWithoutReplacingEarlierOnes) {
  Open();
  Lose(1234);
  EXPECT_FALSE(Find("Screenshot Root"));
  ShareAndWait("SharePictureButton");
  EXPECT_EQ(engine::Runtime::Clipboard(), framework::GameConsts::ShareString());
  EXPECT_THAT(Types("share"), ElementsAre("score_share"));

  GameServices::GetThemeService().SwitchTheme(contracts::Theme::NIGHT);
  Find("Toast")->Destroy();
  ShareAndWait("SharePictureButton");
  // The second share gets a name of its own, and Image.png stays as it was.
  const engine::Bitmap night = Shared("Image-2.png");
  ASSERT_EQ(night.Width(), 575);
  ASSERT_EQ(night.Height(), 300);
  // A pixel near the corner shows the background, which has to follow the theme now in use.
  EXPECT_EQ(night.At(3, 3).ToRgb(), CurrentColor(ThemeColor::PauseMenuScoreBackground).ToRgb());
  EXPECT_NE(Shared("Image.png"), night);
}

TEST_F(PictureShareTest, TheTapDoesNotWaitForTheDisk) {
  using namespace std::chrono_literals;
  Open();
  Lose(1234);
  std::filesystem::create_directory(DataFolder() / "shared");
  // The disk is slowed by the same 400 ms that the tap has to stay under, so a write within the
  // tap would fail the check.
  const test::DiskCalls disk(DataFolder() / "shared", 400ms);
  const auto began = std::chrono::steady_clock::now();
  Click("SharePictureButton");
  EXPECT_LT(std::chrono::steady_clock::now() - began, 400ms);
  EXPECT_FALSE(Find("Toast")) << "the note follows the disk";
  ASSERT_TRUE(StepUntil([this] { return Find("Toast"); }, 60));
  EXPECT_EQ(TextOf("Toast/Message"),
            "Saved shared/Image.png in the data folder and copied the text.");
  EXPECT_EQ(Shared("Image.png").Height(), 300);
}

// The PNG is encoded on the offstage thread, so the tap's frame only hands the picture over.
TEST_F(PictureShareTest, ThePictureIsEncodedOffTheFrame) {
  using namespace std::chrono_literals;
  Open();
  Lose(1234);
  std::atomic<bool> busy = true;
  // Keeps the offstage thread occupied until busy is cleared, so the encoding has to queue behind
  // it. The stop request is watched as well, or a test that ended early would leave the job
  // looping.
  engine::Offstage::Run<int>(
      [&](const std::stop_token& stop) {
        while (busy && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
        return 0;
      },
      [](int) {});
  Click("SharePictureButton");
  // Ample time for a save, so a missing toast means that the picture is still waiting and was not
  // encoded in a frame.
  Wait(1);
  EXPECT_FALSE(Find("Toast")) << "it waits its turn offstage";
  EXPECT_TRUE(Shared("Image.png").Empty());
  busy = false;
  ASSERT_TRUE(StepUntil([this] { return Find("Toast"); }, 60));
  EXPECT_EQ(Shared("Image.png").Width(), 575);
}

TEST_F(PictureShareTest, ASaveThatFailsIsReportedAsSuch) {
  Open();
  Lose(10);
  // A plain file with the folder's name keeps the folder from being made.
  ASSERT_FALSE(support::WriteFileAtomically(DataFolder() / "shared", "in the way"));
  ShareAndWait("SharePictureButton");
  EXPECT_EQ(TextOf("Toast/Message"), "The file could not be saved.");
}

// A shared/ that leads elsewhere is not written through, and a picture that could not be made, as
// without the PNG library, leaves no empty file.
TEST_F(PictureShareTest, WhatCannotBeSavedWhereItBelongsIsNotSaved) {
  Open();
  Lose(10);
  const test::TempFolder elsewhere;
  std::filesystem::create_symlink(elsewhere.Path(), DataFolder() / "shared");
  ShareAndWait("SharePictureButton");
  EXPECT_EQ(TextOf("Toast/Message"), "The file could not be saved.");
  EXPECT_TRUE(Log().Contains("shared: it is a link"));
  // The save must not follow the link, so the folder it leads to stays empty.
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));

  // Removes the link itself and not the folder behind it, so that the next save is not refused for
  // the link.
  std::filesystem::remove(DataFolder() / "shared");
  SharePicturePanel::Instance().share_sheet->ShareData("text", "Image.png", "");
  EXPECT_EQ(TextOf("Toast/Message"), "The file could not be saved.");
  EXPECT_TRUE(Log().Contains("Image.png: there is nothing to save"));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "shared" / "Image.png"));
  EXPECT_FALSE(Log().Contains("[ShareSheet] Saved"));
}

TEST_F(PictureShareTest, EveryCornerOfTheBoardShowsInWideAndInSquarePictures) {
  Open();
  for (const auto& [width, height] : {std::pair{575, 300}, {600, 600}}) {
    VexloScreenshot picture(width, height);
    // The four corner cells of a board of 10 by 10, with indices from 0 to 9.
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}}) {
      const engine::Bitmap before = picture.GetScreenshot({});
      picture.AddBlock(Type::Piece_1x1, x, y);
      picture.AddBlock(Type::Piece_3x3, x, y);
      EXPECT_NE(picture.GetScreenshot({}), before) << width << ": " << x << "," << y;
    }
    // Eight blocks were added, two to each corner. Four children remain, so the second block in a
    // cell takes the place of the first.
    EXPECT_EQ(Get("Screenshot_Grid").Children().size(), 4u);
  }
}

// The card's first frame does not wait for the board's picture, which comes in the next, and a
// second loss never shows the first one's picture meanwhile.
TEST_F(PictureShareTest, EachLossShowsItsOwnPictureFromTheCardsSecondFrame) {
  const engine::Sprite first = PictureOfALossThenRestart();
  ASSERT_TRUE(first);
  // Ends the new game directly; no moves are needed to get a second finished board.
  Board().GameOver(/*back=*/false, /*game_over=*/true, /*did_restart=*/false);
  ASSERT_TRUE(StepUntil([] { return Panel().IsShownAs(GameOverPanelType::OVER); }));
  // Hidden for this one frame, since the only picture at hand is still the first game's.
  EXPECT_FALSE(Panel().share_image->Owner().ActiveSelf());
  Step();
  EXPECT_TRUE(Panel().share_image->Owner().ActiveSelf());
  EXPECT_TRUE(Panel().share_image->sprite);
  EXPECT_NE(Panel().share_image->sprite, first);
}

// A game over without a board of its own keeps showing, and sharing, the earlier picture.
TEST_F(PictureShareTest, WithoutANewBoardTheEarlierPictureStays) {
  const engine::Sprite first = PictureOfALossThenRestart();
  ASSERT_TRUE(first);
  // Shows the card without ending the running game, so there is no newly finished board to draw.
  Panel().Show(GameOverPanelType::OVER, 0);
  // The picture is tried in the card's second frame, so the log line needs two steps.
  Step(2);
  EXPECT_TRUE(Log().Contains("[GameOverPanel] Could not generate screenshot!"));
  EXPECT_TRUE(Panel().share_image->Owner().ActiveSelf());
  EXPECT_EQ(Panel().share_image->sprite, first);
  Settle();
  ShareAndWait("SharePictureButton");
  EXPECT_EQ(Shared("Image.png").Width(), 575);
}

TEST_F(PictureShareTest, WithoutAFinishedBoardThereIsNothingToShare) {
  Open();
  Panel().Show(GameOverPanelType::OVER, 0);
  Settle();
  Click("SharePictureButton");
  EXPECT_TRUE(Log().Contains("[GameOverPanel] Could not generate screenshot!"));
  // No picture means no share, so no event may be tracked either.
  EXPECT_THAT(Types("share"), IsEmpty());

  SharePicturePanel::Instance().Show();
  EXPECT_FALSE(SharePicturePanel::Instance().native_share_button->interactable);
}

TEST_F(PictureShareTest, ThePanelMakesItsOwnPictureWhenNoneIsCachedAndLeadsBack) {
  Open();
  Lose(1234);
  // Losing has already cached the card's picture. Without it the panel has to draw one.
  SharePicturePanel::Instance().ClearCache();
  Panel().old_share_picture_button->on_click.emit();
  Wait(1);
  Click("SharePicturePanel/FacebookButton");
  // The Facebook button saves no file, so the picture found below comes from the native share.
  EXPECT_TRUE(Shared("Image.png").Empty());
  ShareAndWait("SharePicturePanel/NativeShareButton");
  // The panel's own picture is 600 high, where the card's is 300, which shows which of the two was
  // saved.
  EXPECT_EQ(Shared("Image.png").Height(), 600);

  Click("SharePicturePanel/CloseButton");
  // Closing leads back to the game over card with its score still in place.
  EXPECT_EQ(TextOf("GameOverPanel/ScoreLabel"), "1234");
  EXPECT_TRUE(Find("GameOverBottomPanel"));
}

}  // namespace

}  // namespace duovex::screens
