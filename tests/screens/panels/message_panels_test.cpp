/*
 * Checks the two panels that show short messages. Popups queue up and wait for the player, whereas
 * an ad failure closes by itself and discards others that arrive while it is up.
 */
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/popup_panel.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

using MessagePanelsTest = ScreensTest;

TEST_F(MessagePanelsTest, MessagesTakeTurnsAndLeaveTheGameItsControls) {
  Open();
  Play();
  PopupPanel::Instance().Show("Welcome", "");
  PopupPanel::Instance().Show("Update", "https://example.com/update");
  Settle();
  EXPECT_EQ(TextOf("MessageLabel"), "Welcome");
  EXPECT_FALSE(Find("PopupPanel/CloseButton"));

  // The first press closes "Welcome". The further ones must not close "Update", which has a link.
  Tap("MessageLabel");
  Click("MessageLabel");
  Click("MessageLabel");
  Click("LinkButton");
  EXPECT_EQ(TextOf("MessageLabel"), "Update") << "only its button closes a message with a link";
  EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/update"));

  Click("PopupPanel/CloseButton");
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(MessagePanelsTest, AnAdFailureShowsForASecondAndDropsOthersMeanwhile) {
  using contracts::AdFailType;
  struct Case {
    AdFailType type;
    std::string text;
    std::string icon;
  };
  Open();
  // The value 3 falls back to the same text and icon as `AdNotLoaded`.
  for (const Case& c : {Case{AdFailType::NoInternet, "No Internet", "NoInternetIcon"},
                        Case{AdFailType::AdNotLoaded, "Ads Unavailable", "VideoUnavailableIcon"},
                        Case{AdFailType{3}, "Ads Unavailable", "VideoUnavailableIcon"}}) {
    int completions = 0;
    AdFailPanel::Instance().Show(c.type, [&] { ++completions; });
    Wait(1.2);
    // Dropped altogether, callback included: had it run, `completions` would be 11 instead of 1.
    // It must not prolong the first notice either, which is gone 0.3 later.
    AdFailPanel::Instance().Show(AdFailType::AdSkipped, [&] { completions += 10; });
    EXPECT_EQ(TextOf("AdFailPanel/Message"), c.text);
    EXPECT_TRUE(Find(c.icon));

    Wait(0.3);
    EXPECT_FALSE(Find("AdFailPanel/Container"));
    EXPECT_EQ(completions, 1);
  }
}

}  // namespace

}  // namespace duovex::screens
