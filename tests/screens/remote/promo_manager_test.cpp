/*
 * Follows a promotion from the served configuration through the download of its icon and picture
 * to the copies in the preferences, the menu button and the opened panel. The tests serve good,
 * damaged and oversized pictures from a loopback server, restart the app and compare the requests
 * made, the log and what is kept and shown. Most raise the version between starts, since a
 * promotion that has been opened no longer brings up its button. Some write to the store or the
 * preferences directly, to reach states that the configuration alone would not give.
 */
#include "screens/remote/promo_manager.h"

#include <gmock/gmock.h>

#include "engine/core/offstage.h"
#include "engine/io/preferences.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/remote/promo_store.h"
#include "tests/screens/remote/remote_fixture.h"
#include "tests/support/held_memory.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/picture_fixtures.h"

namespace duovex::screens {
namespace {

using engine::Bitmap;
using engine::Preferences;
using engine::Vec2;

// The replies are set before the app starts: a red icon of 120 by 80 and a blue picture of 600 by
// 400, told apart by colour and size.
class PromoManagerTest : public test::RemoteFixture {
 protected:
  PromoManagerTest() {
    server_.On("/icon", test::Reply{.body = Bitmap(120, 80, 0xFFFF0000).EncodePng()});
    server_.On("/picture", test::Reply{.body = Bitmap(600, 400, 0xFF0000FF).EncodePng()});
  }

  // The icon's address is taken whole, so that a test can pass one that is not on the server. The
  // picture is given as a path on it.
  Values Promotion(int version, const std::string& icon_url,
                   const std::string& picture_path = "/picture") const {
    return {{"promoVersion", std::to_string(version)},
            {"promoAndroidURL", "market://details?id=other"},
            {"promoIconURL", icon_url},
            {"promoPictureURL", server_.Url() + picture_path}};
  }
  Values Promotion() const { return Promotion(3, server_.Url() + "/icon"); }

  void Open() {
    app_.Tap("PromoButton");
    app_.Wait(0.6);
  }
};

TEST_F(PromoManagerTest, ShowsANewPromotionAndKeepsItForAnOfflineStart) {
  StartWith(Promotion());
  EXPECT_EQ(app_.Get("PromoButton").Size(), (Vec2{120, 80}));
  Open();
  app_.SaveScreenshot("promo");
  // Opening the panel is what records the version as seen.
  EXPECT_EQ(PromoStore::CurrentVersion.Get(), 3);
  app_.Tap("Promo/URLButton");
  EXPECT_THAT(app_.OpenedUrls(), testing::ElementsAre("market://details?id=other"));
  app_.PressBack();
  app_.Wait(0.6);
  EXPECT_FALSE(app_.Find("BigPicture"));

  // Only the configuration's address is refused offline. The promotion's own addresses still lead
  // to this server, so any download would show up among the requests.
  server_.ClearRequests();
  RestartOffline();
  Open();
  // Blue is the served picture's colour, so the stored copy was decoded and drawn.
  EXPECT_EQ(app_.PixelAt(app_.Get("BigPicture").Position()).ToRgb(), 0x0000FFu);
  EXPECT_THAT(server_.Requests(), testing::IsEmpty());

  PromoManager::Instance().ShowMainMenuPromoButton(true);
  app_.Wait(0.6);
  EXPECT_FALSE(app_.Find("PromoButton")) << "it has been seen";
}

TEST_F(PromoManagerTest, TheButtonCoversNeitherTheSettingsNorTheThemeBrowser) {
  StartWith(Promotion());
  // Taken while nothing covers the button, as the later hit tests need the place where it would be
  // tapped.
  const Vec2 corner = app_.Get("PromoButton").Position();
  const MainMenuPanel& menu = MainMenuPanel::Instance();
  for (const engine::Button* opener : {menu.theme_button, menu.settings_button}) {
    app_.Tap(opener->Owner());
    app_.Wait(1);
    EXPECT_NE(engine::HitTestUi(corner), &app_.Get("PromoButton")) << opener->Owner().Name();
    // The theme browser has to be closed before the settings can be tapped. The settings come last
    // and may stay open.
    if (opener == menu.theme_button) app_.PressBack();
    app_.Wait(1);
  }
}

TEST_F(PromoManagerTest, ABadDownloadLeavesTheOldCopyAndShowsNothing) {
  // The body is a valid PNG, so only the status can have it refused.
  server_.On("/missing", test::Reply{.status = 404, .body = Bitmap(4, 4).EncodePng()});
  server_.On("/broken", test::Reply{.body = "<html>"});
  server_.On("/huge", test::Reply{.body = Bitmap(3000, 1).EncodePng()});
  // Its bottom rows damaged on the way, which only the checks after the last row find.
  server_.On("/banded",
             test::Reply{.body = test::PngWithRowsInverted(Bitmap(400, 300, 0xFF0000FF), 30)});
  StartWith(Promotion());
  // Version 3 is opened and so counts as seen. A button found later could come only from one of
  // the bad promotions.
  Open();
  const std::string good_copy = Preferences::GetString("promoIcon");

  int version = 3;
  for (const std::string& url :
       {server_.Url() + "/missing", server_.Url() + "/broken", server_.Url() + "/huge",
        server_.Url() + "/banded", std::string("file:///etc/passwd")}) {
    SCOPED_TRACE(url);
    // Each address gets a new version, 4 to 8, so none is passed over as already seen.
    RestartWith(Promotion(++version, url));
    EXPECT_TRUE(app_.Log().Contains(url));
    EXPECT_EQ(Preferences::GetString("promoIcon"), good_copy);
    EXPECT_FALSE(app_.Find("PromoButton"));
  }
  // Asking for the button outright does not bring it up either.
  PromoManager::Instance().ShowMainMenuPromoButton(true);
  EXPECT_FALSE(app_.Find("PromoButton"));
}

TEST_F(PromoManagerTest, TheIconIsTakenAtAFewTimesItsRoomAndNoLarger) {
  server_.On("/wide_icon", test::Reply{.body = Bitmap(512, 256, 0xFFFF0000).EncodePng()});
  server_.On("/huge_icon", test::Reply{.body = Bitmap(2048, 1024, 0xFFFF0000).EncodePng()});
  StartWith(Promotion(3, server_.Url() + "/huge_icon"));
  EXPECT_TRUE(app_.Log().Contains("2048 by 1024, larger than the 512 it may be"));
  EXPECT_FALSE(app_.Find("PromoButton"));
  RestartWith(Promotion(4, server_.Url() + "/wide_icon"));
  // The icon is fitted to a height of 80 with its shape kept: 512 by 256 becomes 160 by 80. At 512
  // wide it is just within the limit.
  EXPECT_EQ(app_.Get("PromoButton").Size(), (Vec2{160, 80}));
}

TEST_F(PromoManagerTest, APromotionWhoseIconIsRefusedFetchesAndKeepsNoPicture) {
  server_.On("/huge_icon", test::Reply{.body = Bitmap(2048, 1024, 0xFFFF0000).EncodePng()});
  StartWith(Promotion(3, server_.Url() + "/huge_icon"));
  EXPECT_TRUE(app_.Log().Contains("larger than the 512 it may be"));
  // The picture is asked for only after the icon has been accepted, so a refused icon saves the
  // larger download.
  EXPECT_THAT(server_.Requests("/picture"), testing::IsEmpty());
  EXPECT_FALSE(Preferences::HasKey("promoPicture"));

  // A picture's copy kept alone, as an earlier start may have left it, is dropped at the next.
  Preferences::SetString("promoPicture", "aGVsbG8=");
  Preferences::SetInt("promoPicture_w", 600);
  Preferences::SetInt("promoPicture_h", 400);
  RestartWith(Promotion(3, server_.Url() + "/huge_icon"));
  for (const char* key : {"promoPicture", "promoPicture_w", "promoPicture_h"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  }
  EXPECT_THAT(server_.Requests("/picture"), testing::IsEmpty());
  EXPECT_FALSE(app_.Find("PromoButton"));

  // Once the icon is taken the picture follows it, and both are kept.
  RestartWith(Promotion(4, server_.Url() + "/icon"));
  // The version is new and the icon is within the limit, so the picture is fetched, and just once.
  EXPECT_EQ(server_.Requests("/picture").size(), 1u);
  EXPECT_EQ(Preferences::GetInt("promoPicture_w"), 600);
  EXPECT_TRUE(app_.Find("PromoButton"));
}

TEST_F(PromoManagerTest, IgnoresDamagedCopiesAndStrangeLinks) {
  StartWith(Promotion());
  Open();
  for (const char* url : {"file:///etc/passwd", "mailto:someone@example.com", "--help"}) {
    // Written straight to the store with the panel already open, so the address has to be checked
    // at the tap and not only when the configuration arrives.
    PromoStore::AndroidURL.Set(url);
    app_.Tap("Promo/URLButton");
  }
  EXPECT_THAT(app_.OpenedUrls(), testing::IsEmpty());

  for (const char* copy : {"not Base64!", "bm8gcGljdHVyZQ=="}) {
    Preferences::SetString("promoPicture", copy);
    RestartOffline();
    EXPECT_FALSE(app_.Find("PromoButton")) << copy;
  }
  // Each of the two restarts logs the damage once.
  EXPECT_EQ(app_.Log().Count("The stored pictures are damaged"), 2);
}

// What loading one promotion cost. A negative most_held makes the test skip its memory check.
struct PictureCost {
  test::LongestFrames longest;
  std::ptrdiff_t most_held = 0;
};

TEST_F(PromoManagerTest, AHugePictureBehindADecoyHeaderCostsNoFrameAndNoMemory) {
  server_.On("/small", test::Reply{.body = Bitmap(64, 64, 0xFF00FF00).EncodePng()});
  server_.On("/decoy", test::Reply{.body = test::DecoyJpeg(16384)});
  StartWith({});
  // Sets the store and calls loadImage itself, so that the measurement covers the loading and not
  // a restart of the app.
  const auto promote = [&](int version, const std::string& path) {
    PromoStore::IconURL.Set(server_.Url() + "/icon");
    PromoStore::PictureURL.Set(server_.Url() + path);
    PromoStore::Version.Set(version);
    PictureCost cost;
    cost.most_held = test::MostHeldWhile([&] {
      PromoManager::Instance().loadImage();
      cost.longest = test::LongestFrame(app_, [&] {
        // Nothing may be in flight before the picture is asked for either, so its request has to
        // have arrived before the zero counts as the end.
        return !server_.Requests(path).empty() &&
               engine::Http::RequestsInFlight() + engine::Offstage::InFlight() == 0;
      });
    });
    return cost;
  };
  // The small picture goes through the same steps first and gives the cost that the decoy is
  // compared with.
  const PictureCost small = promote(1, "/small");
  const PictureCost decoy = promote(2, "/decoy");
  EXPECT_TRUE(app_.Log().Contains("16384 by 16384"));
  EXPECT_LT(decoy.longest.cpu, small.longest.cpu + 0.05);
  if (decoy.most_held >= 0) {
    // The allowance is 20 MiB. At four bytes a pixel, 16384 by 16384 would take 1 GiB, so decoding
    // it whole would far exceed this.
    EXPECT_LT(decoy.most_held, small.most_held + (20 << 20));
  }
  EXPECT_FALSE(app_.Find("PromoButton"));
}

TEST_F(PromoManagerTest, CopiesAreKeptSmallAndEachPictureIsDownloadedOnceAStart) {
  // Noise compresses badly, so a copy at full size would be large. This puts the limits on the
  // copy to the test.
  server_.On("/noise", test::Reply{.body = test::NoiseJpeg(2048)});
  StartWith(Promotion(3, server_.Url() + "/icon", "/noise"));
  // The first start's downloads are dropped, so the counts below belong to the restart alone.
  server_.ClearRequests();
  // The stored addresses, and those of the refreshed configuration, are the same.
  RestartWith(Promotion(3, server_.Url() + "/icon", "/noise"));
  EXPECT_EQ(server_.Requests("/noise").size(), 1u);
  EXPECT_EQ(server_.Requests("/icon").size(), 1u);

  EXPECT_LE(Preferences::GetString("promoPicture").size(), PictureCopy::kLargestCopy);
  EXPECT_LE(Preferences::GetInt("promoPicture_w"), 920);
  EXPECT_LE(Preferences::GetInt("promoPicture_h"), 920);
  Open();
  // A 2048 square is brought down to 920 and keeps its shape.
  EXPECT_EQ(app_.Get("BigPicture").Size(), (Vec2{920, 920}));

  RestartOffline();
  Open();
  EXPECT_EQ(app_.Get("BigPicture").Size(), (Vec2{920, 920})) << "the copy is shown as large";
}

}  // namespace
}  // namespace duovex::screens
