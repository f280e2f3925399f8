/*
 * Takes the share panel through its two states: before a GIF exists, when sharing must do nothing,
 * and with frames and a file in place, when the preview loops and a tap shares the file. The test
 * fills the panel's public fields itself instead of recording a replay, and calls Show again so
 * that the panel picks them up. Closing must drop the frames and lead back to the game over panel.
 */
#include "screens/share/share_gif_panel.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "screens/panels/game_over_panel.h"
#include "support/files.h"
#include "tests/support/app/app_harness.h"

namespace duovex::screens {
namespace {

TEST(ShareGifPanelTest, WaitsWithoutFramesAndLoopsAndSharesWithThem) {
  test::AppHarness app;
  app.Start();
  ShareGifPanel& panel = ShareGifPanel::Instance();
  panel.Show();
  app.Wait(0.5);
  app.SaveScreenshot("share_gif_empty");
  EXPECT_FALSE(panel.native_share_button->interactable);
  panel.OnNativeShareClick();
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "shared"));

  for (int i = 0; i < 3; ++i) panel.cache.push_back(engine::Sprite::FromBitmap({5, 4, 0xFF808080}));
  panel.path = app.DataFolder() / "replay.gif";
  panel.generated = true;
  ASSERT_FALSE(support::WriteFileAtomically(panel.path, "GIF89a"));
  panel.Show();
  // Moves the checks to the middle of each 0.2 second frame, away from the moment the picture
  // changes. The fourth check expects frame 0 again, after the wrap.
  app.Wait(0.1);
  for (const int frame : {0, 1, 2, 0}) {
    EXPECT_EQ(panel.preview->sprite, panel.cache[frame]);
    app.Wait(0.2);
  }
  app.Tap(panel.native_share_button->Owner());
  // The share sheet writes the file on a thread of its own and tells the player once it is there.
  EXPECT_TRUE(app.StepUntil([&] { return app.Find("Toast"); }));
  EXPECT_FALSE(std::filesystem::is_empty(app.DataFolder() / "shared"));

  app.Tap(panel.close_button->Owner());
  // Copied because closing empties the cache, which could then no longer be indexed for the
  // comparison.
  const engine::Sprite last_shown = panel.preview->sprite;
  app.Wait(0.5);
  EXPECT_EQ(panel.preview->sprite, last_shown);
  EXPECT_TRUE(panel.cache.empty());
  EXPECT_TRUE(GameOverPanel::Instance().IsShownAs(GameOverPanelType::OVER));
}

}  // namespace
}  // namespace duovex::screens
