/*
 * Follows one wide button from hidden to shown to rearranged as a tile. The count of text layouts
 * made so far tells whether anything was measured while the button was hidden, and the sizes and
 * positions are compared once it shows. Left and Right turn an object's centre and size into its
 * edges.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "screens/widgets/controls.h"
#include "tests/support/engine_harness.h"

namespace duovex::screens {
namespace {

using engine::Object;
using engine::Vec2;

float Left(const Object& object) { return object.AnchoredPosition().x - object.Size().x / 2; }
float Right(const Object& object) { return object.AnchoredPosition().x + object.Size().x / 2; }

// Measuring a caption costs a font look-up at each new size, and most wide buttons are hidden at
// start, so each is measured when it first shows: as its caption stood when it was arranged.
TEST(WideButton, IsMeasuredOnlyOnceShownAndThenSetsItsIconsBesideTheCaption) {
  test::EngineHarness app;
  Object& canvas = Object::Create("Canvas").Add<engine::Canvas>().Owner();
  Object& panel = engine::AddNode(canvas, "Panel");
  panel.SetActive(false);

  const std::int64_t made = engine::TextLayout::MadeSoFar();
  const IconButton button = AddWideButton(panel, "Wide", engine::Centered({832, 210}), "video",
                                          "Continue", Slot(ThemeColor::PauseMenuPlayButtonUp));
  // Taken before the caption changes, so that the width expected below is that of "Continue" and
  // not of the longer text.
  const engine::TextLayout::Request asked = button.caption->LayoutRequest();
  const Object& stand_in = AddStandInIcon(button, "Check", Icon("check")).Owner();
  button.caption->text = "Continue, now with a longer caption";
  engine::UpdateLayout(canvas);
  EXPECT_EQ(engine::TextLayout::MadeSoFar(), made);

  panel.SetActive(true);
  engine::UpdateLayout(canvas);
  // This measures text itself, so it has to come after the check that nothing was measured.
  const float text = engine::TextLayout(asked).Size().x;
  const Object& icon = button.icon->Owner();
  const Object& caption = button.caption->Owner();
  EXPECT_EQ(caption.Size(), (Vec2{text, 210}));
  // The icon is a square of half the button's height: 210 / 2 = 105.
  EXPECT_EQ(icon.Size(), (Vec2{105, 105}));
  EXPECT_GT(Left(caption), Right(icon));
  // The icon's left edge and the caption's right edge lie equally far from zero, so the two are
  // centred as a pair.
  EXPECT_FLOAT_EQ(Left(icon), -Right(caption));
  EXPECT_EQ(stand_in.AnchoredPosition(), icon.AnchoredPosition());
  EXPECT_EQ(stand_in.Size(), icon.Size());

  // A wide arrangement followed at once by a tile one must leave no measuring behind that would
  // move the caption at the next layout.
  ArrangeAsWide(button);
  ArrangeAsTile(button);
  const Vec2 tile_place = caption.AnchoredPosition();
  engine::UpdateLayout(canvas);
  EXPECT_EQ(caption.AnchoredPosition(), tile_place);
}

}  // namespace
}  // namespace duovex::screens
