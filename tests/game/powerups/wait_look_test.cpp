#include <cmath>
#include <numbers>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "game/powerups/rotate_power_up.h"
#include "tests/game/powerups/power_up_fixture.h"

namespace duovex::test {
namespace {

using engine::DrawList;
using engine::Renderer;
using engine::Vec2;

class WaitLookTest : public PowerUpFixture<game::RotatePowerUp> {
 protected:
  void SetUp() override {
    Options().draw_frames = true;
    Kill();
    Launch();
  }

  // A point of the pie, at a share of the turn clockwise from the top.
  Vec2 PieAt(float turn) const {
    const engine::Rect pie = Get("RotatePowerUp/TimerFill").WorldRect();
    const double angle = 2 * std::numbers::pi * turn;
    return pie.Center() +
           Vec2{static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))} *
               (pie.width * 0.4f);
  }
};

TEST_F(WaitLookTest, ThePieIsRedrawnOnlyWhenItsRimMovesByAPixel) {
  OpenSaved(SavedGame({}, {kDomino, kNone, kNone}));
  Subject().ChangeUIState(UIState::WaitForW2E);
  Step();
  const auto drawn = Engine().FramesDrawn();

  // The veil covers the share of the wait that is left, from the top clockwise.
  for (const float left : {0.75f, 0.5f, 0.25f}) {
    Wait(5);
    const engine::Color veiled = PixelAt(PieAt(left / 2));
    const engine::Color clear = PixelAt(PieAt((1 + left) / 2));
    EXPECT_NE(veiled, clear);
    EXPECT_EQ(PixelAt(PieAt(left - 0.01f)), veiled) << left;
    EXPECT_EQ(PixelAt(PieAt(left + 0.01f)), clear) << left;
  }
  Wait(5.1);
  EXPECT_TRUE(Find("RotatePowerUp/W2eBadge"));
  // A 60-pixel pie has a rim of 189 pixels; the wait is 1200 frames.
  EXPECT_LT(Engine().FramesDrawn() - drawn, 230);
}

TEST_F(WaitLookTest, RedrawingOnlyWhatChangedGivesTheWholeFrame) {
  Rows rows(10, "");
  rows[0] = "#########";
  OpenSaved(SavedGame(rows, {kDot, kDomino, kNone}));
  Subject().ChangeUIState(UIState::WaitForW2E);

  Renderer partly = Renderer::OffScreen(540, 960);
  Renderer wholly = Renderer::OffScreen(540, 960);
  std::optional<DrawList> shown;
  int frame = 0;
  const auto compare = [&] {
    const DrawList list = engine::Compose(engine::Camera::Main(), {0, 0, 540, 960});
    partly.Draw(list, Renderer::Quality::Sharp, shown ? Difference(*shown, list) : std::nullopt);
    wholly.Draw(list, Renderer::Quality::Sharp);
    EXPECT_TRUE(partly.ReadPixels() == wholly.ReadPixels()) << "frame " << frame;
    shown = list;
    ++frame;
  };

  // A drag that ends in a clear, with its particles and the score's count.
  Press(PointOf(0));
  compare();
  const Vec2 to = HoldPoint(0, 9, 0);
  for (int step = 1; step <= 8; ++step) {
    MoveTo(PointOf(0) + (to - PointOf(0)) * (step / 8.f));
    compare();
  }
  Release(to);
  for (int step = 0; step < 90; ++step) {
    Step();
    compare();
  }
  EXPECT_THAT(BoardRows(), IsEmpty());
}

}  // namespace
}  // namespace duovex::test
