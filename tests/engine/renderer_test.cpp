/*
 * Stands between the renderer and SDL: functions with SDL's names count clears, fills and copies,
 * then pass each call on to the real one. The tests draw off screen, compare the counts with the
 * work that should be needed, and read the pixels back to see that the work left out changes
 * nothing visible. The counters are shared by the whole file, so each case resets them just before
 * the draw it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/renderer.h"
#include "tests/support/next_symbol.h"

#include <SDL.h>

namespace {

using duovex::test::NextSymbol;

int clears = 0;
int fills = 0;
// The pixels that fills reached within the clip, and the pictures copied.
long filled_pixels = 0;
int copies = 0;
// Follows the last clip set on any renderer; empty means no clip.
std::optional<SDL_Rect> clip_rect;

long Within(const SDL_Rect& rect) {
  // Without a clip the rectangle is cut by itself and counts in full.
  const SDL_Rect clip = clip_rect.value_or(rect);
  const int width = std::min(rect.x + rect.w, clip.x + clip.w) - std::max(rect.x, clip.x);
  const int height = std::min(rect.y + rect.h, clip.y + clip.h) - std::max(rect.y, clip.y);
  // Rectangles that do not meet give a negative width or height and count as 0. A fill of 40 by 30
  // under a clip of 20 by 30 counts 600.
  return width > 0 && height > 0 ? long{width} * height : 0;
}

}  // namespace

// Counted on their way to SDL, so that a test sees what the renderer asked for.
extern "C" int SDL_RenderClear(SDL_Renderer* renderer) {
  ++clears;
  // Looked up once, at the first call, and kept for the later ones.
  static auto* next = NextSymbol<int(SDL_Renderer*)>("SDL_RenderClear");
  return next(renderer);
}

extern "C" int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  ++fills;
  filled_pixels += Within(*rect);
  static auto* next = NextSymbol<int(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  return next(renderer, rect);
}

extern "C" int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  // A null rectangle is how SDL is told to lift the clip.
  clip_rect = rect ? std::optional(*rect) : std::nullopt;
  static auto* next = NextSymbol<int(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetClipRect");
  return next(renderer, rect);
}

extern "C" int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                              const SDL_Rect* area) {
  ++copies;
  static auto* next =
      NextSymbol<int(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>(
          "SDL_RenderCopy");
  return next(renderer, texture, source, area);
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
    // The part of the frame to draw again; empty means all of it.
    std::optional<PixelRect> redrawn;
    // How often the background is painted, whether by a clear or by a fill.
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
    // A red first frame, so that whatever the second one leaves alone can be recognised.
    renderer.Draw({.background = kRed}, Renderer::Quality::Sharp);
    const DrawList list{.background = kGrey,
                        .commands = {{.area = c.area, .clip = c.clip, .color = c.color}}};
    clears = fills = 0;
    renderer.Draw(list, Renderer::Quality::Sharp, c.redrawn);
    // The cover itself is one fill; what remains is the background. A skipped background gives 0 +
    // 1 - 1 = 0.
    EXPECT_EQ(clears + fills - 1, c.background_fills) << c.what;
    if (c.background_fills) continue;

    // Uncleared, the cover shows where the frame was drawn and the last frame elsewhere.
    const PixelRect drawn = c.redrawn.value_or(whole);
    const Bitmap pixels = renderer.ReadPixels();
    // Both ends of the drawn area's top row, the pixel just right of it and the frame's corner.
    // For the part that is x = 10, 21 and 22 at y = 5, then 0, 0.
    for (const auto& [x, y] : {std::pair{drawn.x, drawn.y},
                               {drawn.x + drawn.width - 1, drawn.y},
                               {drawn.x + drawn.width, drawn.y},
                               {0, 0}}) {
      // With the whole frame drawn, the third point is x = 40, outside the bitmap.
      if (x >= whole.width) continue;
      const bool inside =
          x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
      EXPECT_EQ(pixels.At(x, y), inside ? kBlue : kRed) << c.what << " at " << x << "," << y;
    }
  }
}

// A backdrop under a card, and pictures under and beside it: what the card covers is not painted,
// and what shows comes out as before.
TEST(Renderer, WhatAnOpaqueFillCoversIsNotPaintedFirst) {
  const PixelRect whole{0, 0, 40, 30};
  const PixelRect card{10, 5, 20, 20};
  constexpr Color kGreen = Color::Rgb(0x00FF00);
  const auto picture = Sprite::FromBitmap(Bitmap(4, 4, 0xFFFFFFFF)).GetPicture();
  const DrawCommand backdrop{.area = whole, .clip = whole, .color = kBlue.WithAlpha(0.5f)};
  // Lies wholly within the card and should not be copied at all, while the next one starts two
  // pixels left of the card and must be.
  const DrawCommand under{picture, {12, 7, 4, 4}, whole, 0, kGreen};
  const DrawCommand beside{picture, {8, 7, 4, 4}, whole, 0, kGreen};
  const DrawCommand cover{.area = card, .clip = whole, .color = kGrey};
  struct Case {
    const char* what;
    std::vector<DrawCommand> commands;
    // Pixels filled by the backdrop and the card together. The background is not in these sums, so
    // it has to come from a clear.
    long painted;
    int copied;
    // The expected colour in the middle of the card, left empty where it is not compared.
    std::optional<Color> centre;
  };
  // What the backdrop shows around the card: 1200 - 400 = 800 pixels. Clipped to its left half,
  // the card hides only 10 * 20 = 200, which leaves 1000.
  const long around = 40 * 30 - 20 * 20;
  const Case cases[] = {
      {"a backdrop under a card", {backdrop, cover}, around + 400, 0, kGrey},
      {"a picture under it and one beside",
       {backdrop, under, beside, cover},
       around + 400,
       1,
       kGrey},
      {"a card under the backdrop", {cover, backdrop}, 400 + 1200, 0, std::nullopt},
      {"a translucent card",
       {backdrop, {.area = card, .clip = whole, .color = kGrey.WithAlpha(0.9f)}},
       1200 + 400,
       0,
       std::nullopt},
      {"a card clipped to its left half",
       {backdrop, {.area = card, .clip = {0, 0, 20, 30}, .color = kGrey}},
       1000 + 200,
       0,
       std::nullopt},
  };
  Renderer plain = Renderer::OffScreen(whole.width, whole.height);
  plain.Draw({.background = kRed, .commands = {backdrop}}, Renderer::Quality::Sharp);
  // The translucent blue over red, taken from a frame with nothing else in it, so the test needs
  // no blending formula of its own.
  const Color blended = plain.ReadPixels().At(0, 0);
  for (const Case& c : cases) {
    Renderer renderer = Renderer::OffScreen(whole.width, whole.height);
    filled_pixels = copies = 0;
    renderer.Draw({.background = kRed, .commands = c.commands}, Renderer::Quality::Sharp);
    EXPECT_EQ(filled_pixels, c.painted) << c.what;
    EXPECT_EQ(copies, c.copied) << c.what;
    const Bitmap pixels = renderer.ReadPixels();
    // This corner is outside the card in every case, so the backdrop must look as it does alone.
    EXPECT_EQ(pixels.At(0, 0), blended) << c.what;
    if (c.centre) {
      EXPECT_EQ(pixels.At(20, 15), *c.centre) << c.what;
    }
    if (c.copied) {
      // The picture spans x = 8 to 11 and the card starts at 10, so column 9 shows the picture and
      // column 11 the card over it.
      EXPECT_EQ(pixels.At(9, 8), kGreen) << c.what;
      EXPECT_EQ(pixels.At(11, 8), kGrey) << c.what;
    }
  }
}

}  // namespace
}  // namespace duovex::engine
