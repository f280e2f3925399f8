#include "screens/widgets/request_font_characters.h"

#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_harness.h"

namespace duovex::screens {
namespace {

// Each size costs a font look-up, and the first frames of the screen that wakes it need none.
TEST(RequestFontCharacters, LaysTheGlyphsOutOnceTheScreenHasSettled) {
  test::EngineHarness app;
  engine::Object& canvas = engine::Object::Create("Canvas").Add<engine::Canvas>().Owner();
  const std::int64_t made = engine::TextLayout::MadeSoFar();
  canvas.Add<RequestFontCharacters>(engine::TextStyle{.bold = true});
  canvas.AddChild("Unfonted").Add<RequestFontCharacters>(std::nullopt);
  app.Wait(0.5);
  EXPECT_EQ(engine::TextLayout::MadeSoFar(), made);

  app.Wait(1);
  const auto requests = RequestFontCharacters::RequestsFor(engine::Screen::kHeight).size();
  EXPECT_EQ(engine::TextLayout::MadeSoFar(), made + static_cast<std::int64_t>(requests));
  app.Wait(2);
  EXPECT_EQ(engine::TextLayout::MadeSoFar(), made + static_cast<std::int64_t>(requests));
}

}  // namespace
}  // namespace duovex::screens
