/*
 * Tests the trash can that takes unwanted pieces during a game. It holds three; a game that starts
 * with it full may offer one refill for a video, while one that fills it along the way just loses
 * the can. Used space is saved, so tests set it before Open.
 */
#include "screens/panels/trash_ui.h"

#include "contracts/services/ipiece_trash.h"
#include "game/pieces/piece_tray.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

class TrashUITest : public ScreensTest {
 protected:
  // `used` runs from 0, empty, to 3, full; a `trash_can` of 0 switches the feature off.
  void OpenWithUsedSpace(int used, int trash_can = 1) {
    Store([used](auto& store) { store.SetInt("PieceTrashUsedSpace", used); });
    Open({{"TrashCan", trash_can}});
  }
  static contracts::IPieceTrash& Trash() { return GameServices::GetPieceTrashService(); }
  // Goes from 0 to 3 with the pieces taken and reads -1 once the can has left.
  static int Count() { return TrashUI::Instance().animator->Count(); }
  void DropOnCan() { Drag(TrayPoint(), {122, 78}); }
};

TEST_F(TrashUITest, StaysHiddenWhenSwitchedOff) {
  OpenWithUsedSpace(3, 0);
  Play();
  Wait(1);
  EXPECT_FALSE(Find("TrashButton"));
}

TEST_F(TrashUITest, TakesDraggedPiecesAndGoesAwayWhenFull) {
  OpenWithUsedSpace(1);
  Play();
  DropOnCan();
  EXPECT_EQ(Board().Tray().GetPieceCount(), 2);
  EXPECT_EQ(Count(), 2);

  DropOnCan();
  // Calls the handler directly while the full can is still leaving, when a refill must not be
  // offered.
  TrashUI::Instance().Click();
  EXPECT_FALSE(Find("VideoPlaceHolder")) << "no refill in a game that began with space";
  EXPECT_EQ(Count(), 3);
  Wait(1.4);
  EXPECT_EQ(Count(), -1);
  EXPECT_FALSE(Find("TrashButton"));

  EngineHarness::Restart();
  Open();
  EXPECT_FALSE(Find("TrashButton")) << "nor in that game resumed";
}

TEST_F(TrashUITest, AGameThatBeginsWithAFullCanOffersOneRefill) {
  OpenWithUsedSpace(3);
  Play();
  Wait(0.3);
  EXPECT_TRUE(Find("PlayImage"));

  // A full can takes nothing: the piece returns to the tray, which keeps its three, and the offer
  // opens with the controls off.
  DropOnCan();
  Settle();
  EXPECT_EQ(Board().Tray().GetPieceCount(), 3);
  EXPECT_FALSE(Board().ControlsEnabled());
  Click("VideoPlaceHolder");
  EXPECT_EQ(Trash().GetUsedSpace(), 0);
  EXPECT_FALSE(Trash().IsVideoAvailable());
  EXPECT_FALSE(Find("PlayImage"));
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(TrashUITest, ARestartWithAUsedUpCanKeepsTheNewOffer) {
  OpenWithUsedSpace(2);
  Play();
  // 2 used plus this piece fill the can, so it starts to leave. The restart then begins with a
  // full can, and the old departure must not remove its offer.
  DropOnCan();
  Back();
  Click("RestartButton");
  Wait(2);
  EXPECT_TRUE(Find("TrashButton/PlayImage"));
}

TEST_F(TrashUITest, EndsInTheLookOfTheLastHover) {
  OpenWithUsedSpace(0);
  Play();
  const engine::Vec2 can = Get("TrashIcon").Position();
  // The moves follow each other without a pause, so the hover animations overlap and the last must
  // win. This round ends over the can, the next one away from it.
  for (const engine::Vec2 point : {can, {900, 900}, can}) MoveTo(point);
  Settle();
  EXPECT_EQ(Get("TrashIcon").AnchoredPosition(), TrashUI::kOverPosition);
  for (const engine::Vec2 point : {{900, 900}, can, {900, 900}}) MoveTo(point);
  Settle();
  EXPECT_EQ(Get("TrashButton/Background").LocalScale(), (engine::Vec2{1, 1}));
}

}  // namespace

}  // namespace duovex::screens
