#include <gtest/gtest.h>

#include <string>

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_harness.h"
#include "tests/support/held_memory.h"

namespace duovex::engine {
namespace {

// A score that changes with every move is a new text each time, drawn at the window's scale. The
// fonts' glyphs that drawing keeps must serve them all, not pile up with each new score.
TEST(TextMemory, NewScoresDrawnOverASessionShareTheGlyphsKeptForThem) {
  for (const auto& [width, height] : {std::pair{540, 960}, {607, 1079}}) {
    SCOPED_TRACE(width);
    test::EngineHarness app({.window_width = width, .window_height = height, .draw_frames = true});
    Object& canvas = Object::Create("Canvas").Add<Canvas>().Owner();
    Text& score = AddText(canvas, "Score", Centered({800, 200}), "0", {.size = 120, .bold = true});
    const auto show_scores = [&](int from, int to) {
      for (int n = from; n < to; ++n) {
        score.text = std::to_string(n * 7);
        app.Step();
      }
      return test::HeldNow();
    };
    if (test::HeldNow() < 0) GTEST_SKIP() << "Allocations are not counted in this build.";
    const std::ptrdiff_t warm = show_scores(0, 100);
    EXPECT_LT(show_scores(100, 400) - warm, 128 << 10);
  }
}

}  // namespace
}  // namespace duovex::engine
