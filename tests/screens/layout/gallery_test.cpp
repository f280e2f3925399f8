// Brings up every panel and checks that its texts fit and its buttons can be hit. With
// DUOVEX_SCREENSHOTS set it also leaves a picture of each.
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "screens/layout/canvases.h"
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/friends_panel.h"
#include "screens/panels/popup_panel.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

using contracts::Theme;

// Runs once per theme. The Inspect helpers walk through the app in a fixed order, each starting
// from the screen the one before it left behind, so moving a step can strand the later ones.
class GalleryTest : public ScreensTest, public ::testing::WithParamInterface<Theme> {
 protected:
  // Expects the panel to be up already. `name` labels the picture and the failures, while `path`
  // limits the checks to one subtree, so objects behind the panel are not measured.
  void Inspect(const std::string& name, std::string_view path) {
    SCOPED_TRACE(name);
    // Takes the pointer to the edge, away from the button clicked last, before the picture is
    // taken.
    MoveTo({1, 1919});
    Settle();
    SaveScreenshot(support::EnumName(GetParam()) + "_" + name);

    for (engine::Text* text : Get(path).GetAllInChildren<engine::Text>()) {
      if (text->IsLive()) {
        EXPECT_FALSE(text->Overflows()) << text->text;
      }
    }
    for (engine::Button* button : Get(path).GetAllInChildren<engine::Button>()) {
      if (button->IsLive()) ExpectReachable(*button);
    }
  }

  // Hit-tests the button's centre and climbs from what was hit to its button, so a label or icon
  // on top still counts, but another control covering it does not. The shorter side is measured
  // too: 119.6 passes and 119.4 fails.
  static void ExpectReachable(const engine::Button& button) {
    const engine::Rect area = button.Owner().WorldRect();
    // A button filling the whole screen is let off, as other controls may rightly lie over its
    // centre.
    if (area == engine::Screen::kBounds) return;
    const engine::Object* hit = engine::HitTestUi(area.Center());
    EXPECT_TRUE(hit && hit->GetInParents<engine::Button>() == &button) << button.Owner().Name();
    EXPECT_GE(std::min(area.width, area.height), 119.5) << button.Owner().Name();
  }

  void InspectMenus() {
    Inspect("menu", "MainMenu");
    Click("SettingsButton");
    // Switches the sound off first, so the settings are inspected with their muted mark showing.
    Click("Settings/Sound");
    Inspect("settings", "BottomMenu");
    Click("Settings/Credits");
    Wait(7);
    Inspect("credits", "CreditsPanel");
    Click("CreditsPanel/CloseButton");

    // Puts a row into the grid by hand, so that the friends list has texts to measure.
    FriendsPanel& friends = FriendsPanel::Instance();
    engine::Templates::Instantiate(friends.friend_item, friends.friends_grid)
        ->Get<FriendScoreItem>()
        ->init("Ada", "5120", engine::Sprite::Load("art/window_icon.svg"));
    UIManager::Instance().OnMenuItemClicked(ButtonType::FRIENDS);
    Inspect("friends", "BottomMenu");
    Click("CloseMenuButton");
  }

  void InspectMessages() {
    PopupPanel::Instance().Show("Welcome back! There are new themes to try.", "");
    // Waits its turn behind the first message. The click on the label closes that one and brings
    // this up; having a link, it closes only by its button.
    PopupPanel::Instance().Show("A new version of Duovex is ready.", "https://example.com/");
    Inspect("message", "PopupPanel");
    Click("MessageLabel");
    Inspect("message_link", "PopupPanel");
    Click("PopupPanel/CloseButton");
    AdFailPanel::Instance().Show(contracts::AdFailType::AdNotLoaded);
    Inspect("ad_failure", "AdFailPanel");
    // The ad failure notice leaves by itself, and the next step needs it gone.
    Wait(1);
  }

  void InspectGame() {
    Play(Chequered(128450, 1));
    Inspect("game", "InGame");
    Click("PauseButton");
    Inspect("pause", "GameOverPanel");
    Click("RestartButton");
    Wait(1.5);
    // Only a picture: the texts and buttons are not checked at this point.
    SaveScreenshot(support::EnumName(GetParam()) + "_trash_offer");
    Click("TrashButton");
    Inspect("trash_refill", "VideoPlaceHolder");
    Click("VideoPlaceHolder");
    // The click before this takes the refill and returns to the game, so the back key opens the
    // pause panel whose button leads home.
    Back();
    Click("GameOverPanel/BackButton");
  }

  void InspectEnding() {
    // The continue offer comes before the game over panel because `RewardedContinue_key` is set in
    // Open; declining it leads on.
    Lose(2480);
    Inspect("continue", "ContinueGamePanel");
    Click("ContinueGamePanel/BackButton");
    Inspect("game_over", "GameOverPanel");
    // Fires the handler directly, so this works whether or not the button can be hit.
    Panel().old_share_picture_button->on_click.emit();
    Settle();
    Inspect("share", "SharePicturePanel");
  }
};

TEST_P(GalleryTest, EveryPanelFitsAndCanBeOperated) {
  // Saved values have to be in place before Open. The used space of 3 means a full trash can,
  // which is what makes the game offer the refill inspected later.
  Store([](auto& store) {
    store.SetLong("highscore", 135790);
    store.SetInt("PieceTrashUsedSpace", 3);
  });
  Open({{"TrashCan", 1}, {"RewardedContinue_key", "rewardedPlaybutton"}});
  GameServices::GetThemeService().SwitchTheme(GetParam());
  GameServices::GetStarService().SetStarCount(1284);

  // The splash is gone by the time Open returns, so it is built again here, then destroyed lest it
  // cover the menu in the hit tests.
  engine::Object& splash = engine::Build("Splash", nullptr, BuildSplash);
  Inspect("splash", "Splash");
  splash.Destroy();
  InspectMenus();
  InspectMessages();
  InspectGame();
  InspectEnding();
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, GalleryTest, ::testing::Values(Theme::DAY, Theme::NIGHT),
                         [](const auto& info) { return support::EnumName(info.param); });

}  // namespace

}  // namespace duovex::screens
