#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/text/font_maps.h"
#include "engine/text/text_layout.h"
#include "tests/support/engine_harness.h"
#include "tests/support/eventually.h"

namespace duovex::engine {
namespace {

int UnknownGlyphs(PangoFontMap* fonts, const char* text) {
  const std::shared_ptr<PangoContext> context(pango_font_map_create_context(fonts), g_object_unref);
  const std::shared_ptr<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
  pango_layout_set_text(layout.get(), text, -1);
  return pango_layout_get_unknown_glyphs_count(layout.get());
}

bool IsMapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find(file) != std::string::npos;
}

// Opening the fonts would cost the first frame's text a few milliseconds; the engine does it on a
// thread of its own from the start. The check runs in a process of its own, which lays no text out.
TEST(FontMapsDeathTest, TheGameFontsAreOpenedWhileTheWindowOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool opened = false;
        {
          const test::EngineHarness app;
          opened = test::Eventually(
              [] { return IsMapped("/Quicksand-Bold.ttf") && IsMapped("/Quicksand-Medium.ttf"); });
        }
        std::exit(opened ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// The thread that loads the fonts uses Pango, so text made or drawn meanwhile waits for it.
TEST(FontMaps, TextWaitsWhileTheFontsAreLoading) {
  test::EngineHarness app;
  const TextLayout earlier({"Make room for more", {.size = 52, .bold = true}, {}, kWhite});
  const std::function<void()> uses[] = {
      [] {
        const TextLayout made({"Make room for more", {.size = 40}, {}, kWhite});
      },
      [&] { earlier.Rasterize(40, 10); },
  };
  for (const auto& use : uses) {
    auto loading = std::make_unique<TextLayout::FontsLoading>();
    std::atomic<bool> done = false;
    std::thread text([&] {
      use();
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    loading.reset();
    text.join();
    EXPECT_TRUE(done);
  }
}

// Reading every installed font's configuration costs the start several milliseconds, and text in
// the game's fonts never needs it.
TEST(FontMaps, TheGameFontsAloneAreReadUntilTextNeedsAnother) {
  test::EngineHarness app;
  const TextLayout latin({"Make room for more", {.size = 52, .bold = true}, {}, kWhite});
  ASSERT_FALSE(latin.UsesSystemFonts());

  const FcFontSet* current = FcConfigGetFonts(nullptr, FcSetSystem);
  ASSERT_NE(current, nullptr);
  for (int i = 0; i < current->nfont; ++i) {
    FcChar8* file = nullptr;
    FcPatternGetString(current->fonts[i], FC_FILE, 0, &file);
    const std::string path = reinterpret_cast<const char*>(file);
    EXPECT_TRUE(path.find("/Quicksand-") != std::string::npos ||
                path.find("/NotoSans-") != std::string::npos)
        << path;
  }

  const TextLayout korean({"이용 약관", {.size = 37}, {}, kWhite});
  EXPECT_TRUE(korean.UsesSystemFonts());
  EXPECT_GT(UnknownGlyphs(FontMaps::Game(), "이용 약관"), 0);
  EXPECT_EQ(UnknownGlyphs(FontMaps::System(), "이용 약관 · 利用規約 · Прочитайте"), 0);
}

}  // namespace
}  // namespace duovex::engine
