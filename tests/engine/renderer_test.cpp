#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/renderer.h"
#include "tests/support/next_symbol.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace {

using duovex::test::NextSymbol;

int clears = 0;
int fills = 0;

}  // namespace

// Counted on their way to SDL, so that a test sees what the renderer asked for.
extern "C" int SDL_RenderClear(SDL_Renderer* renderer) {
  ++clears;
  static auto* next = NextSymbol<int(SDL_Renderer*)>("SDL_RenderClear");
  return next(renderer);
}

extern "C" int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  ++fills;
  static auto* next = NextSymbol<int(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  return next(renderer, rect);
}

namespace duovex::engine {
namespace {

constexpr Color kGrey = Color::Rgb(0x808080);
constexpr Color kBlue = Color::Rgb(0x0000FF);
constexpr Color kRed = Color::Rgb(0xFF0000);

TEST(Renderer, AFrameThatBeginsByPaintingOverItAllIsNotClearedFirst) {
  const PixelRect whole{0, 0, 40, 30};
  const PixelRect part{10, 5, 12, 8};
  struct Case {
    const char* what;
    PixelRect area;
    PixelRect clip;
    Color color;
    std::optional<PixelRect> redrawn;
    int background_fills;
  };
  const Case cases[] = {
      {"the whole frame, covered", whole, whole, kBlue, std::nullopt, 0},
      {"a larger cover", {-5, -5, 50, 40}, whole, kBlue, std::nullopt, 0},
      {"a translucent cover", whole, whole, kBlue.WithAlpha(0.5f), std::nullopt, 1},
      {"a cover a pixel short", {0, 0, 40, 29}, whole, kBlue, std::nullopt, 1},
      {"a cover clipped short", whole, {1, 0, 39, 30}, kBlue, std::nullopt, 1},
      {"a redrawn part, covered", part, whole, kBlue, part, 0},
      {"a redrawn part, beyond the cover", part, whole, kBlue, PixelRect{9, 5, 12, 8}, 1},
  };
  for (const Case& c : cases) {
    Renderer renderer = Renderer::OffScreen(whole.width, whole.height);
    renderer.Draw({.background = kRed}, Renderer::Quality::Sharp);
    const DrawList list{.background = kGrey,
                        .commands = {{.area = c.area, .clip = c.clip, .color = c.color}}};
    clears = fills = 0;
    renderer.Draw(list, Renderer::Quality::Sharp, c.redrawn);
    EXPECT_EQ(clears + fills - 1, c.background_fills) << c.what;
    if (c.background_fills) continue;

    // Uncleared, the cover shows where the frame was drawn and the last frame elsewhere.
    const PixelRect drawn = c.redrawn.value_or(whole);
    const Bitmap pixels = renderer.ReadPixels();
    for (const auto& [x, y] : {std::pair{drawn.x, drawn.y},
                               {drawn.x + drawn.width - 1, drawn.y},
                               {drawn.x + drawn.width, drawn.y},
                               {0, 0}}) {
      if (x >= whole.width) continue;
      const bool inside =
          x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
      EXPECT_EQ(pixels.At(x, y), inside ? kBlue : kRed) << c.what << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace duovex::engine
