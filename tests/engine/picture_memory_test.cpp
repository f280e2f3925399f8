/*
 * Measures the most memory held while an SVG is rasterized at 540 by 960, and checks that the
 * result has the right size and colour.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "tests/support/held_memory.h"

namespace duovex::engine {
namespace {

using test::MostHeldWhile;

TEST(PictureMemory, AFullScreenDrawingHoldsTwoCopiesOfItsPixelsAtMostOnTheWay) {
  constexpr int kWidth = 540, kHeight = 960;
  constexpr std::ptrdiff_t kPixelBytes = std::ptrdiff_t{kWidth} * kHeight * 4;
  const Sprite scene = Sprite::FromSvg(
      R"(<svg viewBox="0 0 54 96"><rect width="54" height="96" fill="#4080c0"/></svg>)");
  scene.GetPicture()->Rasterize(2, 2);  // opens the image library
  // Declared outside the measured call, so that the finished pixels count as held.
  Bitmap drawn;
  const std::ptrdiff_t most =
      MostHeldWhile([&] { drawn = scene.GetPicture()->Rasterize(kWidth, kHeight); });
  if (most < 0) GTEST_SKIP() << "allocations are not counted in this build";
  ASSERT_EQ(drawn.Width(), kWidth);
  EXPECT_EQ(drawn.At(270, 480), Color::Rgb(0x4080C0));
  // The pixels take 540 * 960 * 4 = 2,073,600 bytes, so the bound is 4,665,600: two copies and a
  // quarter.
  EXPECT_LT(most, 2 * kPixelBytes + kPixelBytes / 4);
}

}  // namespace
}  // namespace duovex::engine
