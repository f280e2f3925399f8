/*
 * Builds small scenes in a test engine and judges the drawing by its results: pixels of a
 * screenshot, the commands of a draw list, or counts of drawn frames and painted pictures. Where a
 * test calls Compose itself, or asks an image for its shown size, it runs UpdateLayout first,
 * because no frame has yet given the shapes their places. Tests that count frames or paintings
 * turn draw_frames on, so that stepping the engine draws. The rest cover rich text, whose parser
 * needs no engine, and text layout, which must come out alike across window sizes and font
 * searches.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/offstage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/vector_drawing.h"
#include "engine/motion/tween.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_harness.h"
#include "tests/support/hostile_json.h"

namespace duovex::engine {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);

// The drawing itself is white, so that the colour set on the renderer is the one that the pixels
// show and can be compared exactly.
SpriteRenderer& AddSquare(Vec2 position, Color color) {
  Object& object = Object::Create("Square");
  object.SetPosition(position);
  auto& square = object.Add<SpriteRenderer>(Sprite::FromSvg(
      R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#fff"/></svg>)"));
  square.color = color;
  return square;
}

Object& AddCanvas() { return Object::Create("Canvas").Add<Canvas>().Owner(); }

TEST(Drawing, SortsByLayerThenOrderAndCutsAtTheMask) {
  test::EngineHarness app;
  auto& cover = AddSquare({}, kRed);
  cover.size = {4, 2};
  cover.sorting_layer = 1;
  // An order of 1000 still loses to the red square, because the layer is compared first and the
  // order decides only within a layer.
  AddSquare({}, kBlue).sorting_order = 1000;
  EXPECT_EQ(app.PixelAt(Screen::kCenter), kRed);

  // Red now disappears where the mask lies, at the centre, and blue shows through. The square is 4
  // by 2, so the point (1.9, 0.9) is just inside its corner and well outside the mask, and stays
  // red.
  cover.mask_interaction = MaskInteraction::VisibleOutsideMask;
  Object::Create("Mask").Add<SpriteMask>(Vec2{0.5f, 0.5f});
  EXPECT_EQ(app.PixelAt(Screen::kCenter), kBlue);
  EXPECT_EQ(app.PixelAt(Camera::Main().WorldToScreen({1.9f, 0.9f})), kRed);
}

TEST(Drawing, TheGapsOfAGridAreEquallyWide) {
  test::EngineHarness app;
  // The view is 20.87 units high on 960 pixels, or 46 pixels a unit. A gap of 0.06 is then 2.76
  // pixels and the squares are 48.76 apart, so rounding each edge by itself would make some gaps 2
  // pixels wide and others 3.
  Camera::Main().orthographic_size = 10.435f;
  for (int i = 0; i < 10; ++i) AddSquare({(i - 4.5f) * 1.06f, 0}, kRed).grid_gap = 0.06f;
  const Bitmap shot = app.Screenshot();
  int gaps = 0;
  // The scan goes from about the centre of the first square to that of the last, so the background
  // outside the row is not taken for a gap.
  for (int x = 50, run = 0; x < 490; ++x) {
    if (shot.At(x, 480) != kRed) {
      ++run;
    } else if (run > 0) {
      // The first red pixel after a gap closes it: the exchange hands over the width and sets the
      // run back to 0 for the next one.
      EXPECT_EQ(std::exchange(run, 0), 3) << x;
      ++gaps;
    }
  }
  // Ten squares leave nine gaps. Without this count the test would also pass if no gap were drawn
  // at all.
  EXPECT_EQ(gaps, 9);
}

TEST(Drawing, AnOffScreenCameraSeesItsOwnCanvasAndNotTheScreens) {
  test::EngineHarness app;
  AddShape(AddCanvas(), "Screen", Stretched(), kWhite);
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.Owner().SetPosition({-200, 0});
  AddSquare({-200, 0}, kRed);
  Object& frame = AddCanvas();
  // The canvas is 100 units wide and the picture below 200 pixels, so the mark of 10 units covers
  // 20 pixels. The pixel at (15, 15) is blue only if the canvas is scaled to the picture.
  frame.Get<Canvas>()->BindTo(camera, {100, 100});
  AddShape(frame, "Mark", At(kTopLeft, {}, {10, 10}), kBlue);

  const Bitmap picture = Bitmap::Decode(camera.Render(200, 200).EncodePng()).value();
  EXPECT_EQ(picture.At(100, 100), kRed);
  EXPECT_EQ(picture.At(15, 15), kBlue);
  EXPECT_EQ(picture.At(50, 50), kBlack);
  // This is the top left corner of the screen, where the blue mark would show if the camera's
  // canvas were drawn there too.
  EXPECT_EQ(app.PixelAt({5, 1915}), kWhite);
}

TEST(Drawing, AFrameInWhichNothingChangedIsNotDrawn) {
  test::EngineHarness app({.draw_frames = true});
  tween::Scale(AddSquare({}, kRed).Owner(), {2, 2}, 0.1f);
  Text& label = AddText(AddCanvas(), "Label", Centered({400, 100}), "1");
  // The wait outlasts the tween of 0.1 seconds, so its frames and the first drawing of the label
  // are already in the count taken next.
  app.Wait(0.2);
  const auto drawn = app.Engine().FramesDrawn();
  app.Wait(1);
  EXPECT_EQ(app.Engine().FramesDrawn(), drawn);
  label.text = "2";
  app.Step(5);
  EXPECT_EQ(app.Engine().FramesDrawn(), drawn + 1);
}

// Work due after a frame that drew brings the next frame on at once, unless the frame before drew
// too: then an animation is under way and keeps its pace.
TEST(Drawing, OnlyARunOfDrawnFramesHoldsBackWorkDue) {
  test::EngineHarness app({.draw_frames = true});
  Text& label = AddText(AddCanvas(), "Label", Centered({400, 100}), "1");
  app.Step(2);
  // A delay of 0 made within a frame is due in the next.
  const auto change_with_work_due = [&](std::string text) {
    label.text = std::move(text);
    // The outer call runs in the step below and makes the inner one within that frame, so work is
    // still due when the step returns.
    tween::DelayedCall(0, [] { tween::DelayedCall(0, [] {}); });
    app.Step();
  };
  change_with_work_due("2");
  EXPECT_TRUE(app.Engine().ComesAtOnce());
  // This change draws straight after a frame that drew, which makes a run of two. Work is due as
  // before, as the check of HasWorkDue shows, so it is the run that holds the next frame back.
  change_with_work_due("3");
  EXPECT_FALSE(app.Engine().ComesAtOnce());
  EXPECT_TRUE(app.Engine().HasWorkDue());
  // A step without a change draws nothing and breaks the run, so new work brings the next frame on
  // at once again.
  app.Step();
  tween::DelayedCall(0, [] {});
  EXPECT_TRUE(app.Engine().ComesAtOnce());
}

TEST(Drawing, AFrameThatDrewKeepsTheFrameRateForTwoFrames) {
  test::EngineHarness app({.draw_frames = true});
  Text& label = AddText(AddCanvas(), "Label", Centered({400, 100}), "1");
  app.Step(3);
  EXPECT_TRUE(app.Engine().IsQuiet());
  label.text = "2";
  // The frame that draws the change and the one after it are not quiet; the third is.
  for (const bool quiet : {false, false, true}) {
    app.Step();
    EXPECT_EQ(app.Engine().IsQuiet(), quiet);
  }
}

TEST(Drawing, ShapesThatLookAlikeShareTheirPictures) {
  test::EngineHarness app;
  Object& canvas = AddCanvas();
  for (const float x : {-300.f, 0.f, 300.f}) {
    AddShape(canvas, "Rim", Centered({200, 300}, {x, 0}), kRed, 40).outline_width = 10;
  }
  AddShape(canvas, "Other", Centered({200, 300}, {0, 400}), kRed, 30).outline_width = 10;
  UpdateLayout(Scene::Root());
  const DrawList list = Compose(Camera::Main(), {0, 0, 540, 960});
  // The three equal rims come first and the odd one last, and the commands are taken to be in that
  // order, with as many for each shape. Piece i of the second rim is then at each + i, so a total
  // that does not divide by 4 would spoil the comparison.
  ASSERT_EQ(list.commands.size() % 4, 0u);
  const std::size_t each = list.commands.size() / 4;
  for (std::size_t piece = 0; piece < each; ++piece) {
    // Two missing pictures would compare as equal, so the picture has to be there before the
    // comparisons mean anything.
    ASSERT_TRUE(list.commands[piece].picture);
    EXPECT_EQ(list.commands[piece].picture, list.commands[each + piece].picture);
    EXPECT_EQ(list.commands[piece].picture, list.commands[2 * each + piece].picture);
    EXPECT_NE(list.commands[piece].picture, list.commands[3 * each + piece].picture);
  }
}

// What a plain rounded shape, or its outline, covers of each pixel, drawn whole.
Bitmap RoundedCoverage(int width, int height, Vec2 radii, Vec2 outline) {
  return DrawWithCairo(width, height, 0, [&](cairo_t* cairo) {
    constexpr double kPi = std::numbers::pi;
    const auto rounded = [cairo](Vec2 from, Vec2 to, Vec2 radii) {
      const auto arc = [&](double x, double y, double start) {
        // Cairo transforms points as they join the path, so restoring the matrix afterwards keeps
        // the arc and drops the scale that made an ellipse of the unit circle.
        cairo_save(cairo);
        cairo_translate(cairo, x, y);
        // A scale of 0 cannot be inverted and would put the cairo context into an error state. The
        // tiny radius stands for a square corner.
        cairo_scale(cairo, std::max(radii.x, 1e-6f), std::max(radii.y, 1e-6f));
        cairo_arc(cairo, 0, 0, 1, start, start + kPi / 2);
        cairo_restore(cairo);
      };
      // Without a new subpath, cairo would join the end of the contour before to the first arc
      // with a line. Within the contour that joining is wanted: it draws the straight sides
      // between the four corners.
      cairo_new_sub_path(cairo);
      arc(to.x - radii.x, from.y + radii.y, -kPi / 2);
      arc(to.x - radii.x, to.y - radii.y, 0);
      arc(from.x + radii.x, to.y - radii.y, kPi / 2);
      arc(from.x + radii.x, from.y + radii.y, kPi);
      cairo_close_path(cairo);
    };
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    rounded({}, size, radii);
    // The inner edge is a second contour whose radii shrink by the outline. They stop at 0: an
    // outline of 15 on a radius of 6 has square inner corners.
    if (outline.x > 0) {
      rounded(outline, size - outline,
              {std::max(radii.x - outline.x, 0.f), std::max(radii.y - outline.y, 0.f)});
    }
    // Both contours run the same way round, so the usual winding rule would fill the inside as
    // well. Even-odd leaves it empty and fills the ring between them.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
  });
}

// A large card or rim needs no texture of its size, and every shape, translucent, a pill or an
// outline, comes out as the whole shape would: no seam, no overlap, each piece the right way round.
TEST(Drawing, PlainRoundedShapesLookAsDrawnWhole) {
  struct Case {
    const char* what;
    Vec2 size;
    float radius;
    float outline;
    Color color;
    bool large;
  };
  // Translucent shapes are here because an overlap of two pieces would show as a darker line,
  // which an opaque colour hides. The odd sizes put edges between pixels, and the last one has a
  // radius of 60 where half its height allows 50.5.
  const Case cases[] = {
      {"a card", {920, 1400}, 48, 0, Color::Rgb(0xFBFAF6), true},
      {"a card's rim", {920, 680}, 48, 5, Color::Rgb(0xBDDAE3), true},
      {"a translucent panel", {600, 302}, 40, 0, kBlue.WithAlpha(0.5f), false},
      {"a translucent rim", {600, 302}, 40, 7, kBlue.WithAlpha(0.5f), false},
      {"a pill", {400, 100}, 50, 0, kRed, false},
      {"an odd small one", {147, 103}, 25, 0, Color::Rgb(0x35A873), false},
      {"a square box's outline", {151, 97}, 0, 5, kRed, false},
      {"an outline deeper than its radius", {300, 200}, 6, 15, kBlue, false},
      {"one whose corners meet in a pixel", {202, 101}, 60, 0, kRed, false},
  };
  for (const Case& c : cases) {
    test::EngineHarness app;
    AddShape(AddCanvas(), "Shape", Centered(c.size), c.color, c.radius).outline_width = c.outline;
    UpdateLayout(Scene::Root());
    const DrawList list = Compose(Camera::Main(), {0, 0, 540, 960});
    ASSERT_FALSE(list.commands.empty()) << c.what;
    PixelRect shape = list.commands.front().area;
    long largest_picture = 0;
    for (const DrawCommand& command : list.commands) {
      // The areas of all commands together give the shape's place in pixels. Commands without a
      // picture belong to it too, but they need no texture and are left out of the largest
      // picture.
      shape = shape.Union(command.area);
      if (!command.picture) continue;
      largest_picture = std::max(largest_picture, long{command.area.width} * command.area.height);
    }
    // The card takes about 460 by 700 pixels on this screen, 322,000 in all, so no picture of it
    // may reach 16,100.
    if (c.large) {
      EXPECT_LT(largest_picture, long{shape.width} * shape.height / 20) << c.what;
    }

    const Bitmap shot = app.Screenshot();
    // Two pixels outside the corner nothing is drawn, so this is the background that a translucent
    // shape or a soft edge has to be blended with.
    const Color under = shot.At(shape.x - 2, shape.y - 2);
    // Edges lie on whole pixels, so the two directions can differ a little in scale: 147 by 103
    // units would be 73.5 by 51.5 pixels. The radii are therefore scaled for each direction by
    // itself.
    const Vec2 scale{shape.width / c.size.x, shape.height / c.size.y};
    const Bitmap coverage = RoundedCoverage(
        shape.width, shape.height, scale * std::min({c.radius, c.size.x / 2, c.size.y / 2}),
        scale * c.outline);
    int worst = 0;
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        const float share = coverage.At(x, y).a * c.color.a;
        // The coverage carries the shape in its alpha. Multiplied by the colour's own alpha, it
        // says how much of the colour lies over the background at this pixel.
        const Color expected = under * (1 - share) + Color{c.color.r, c.color.g, c.color.b} * share;
        const Color got = shot.At(shape.x + x, shape.y + y);
        for (const auto& [want, have] :
             {std::pair{expected.r, got.r}, {expected.g, got.g}, {expected.b, got.b}}) {
          worst = std::max(worst, static_cast<int>(std::abs(want - have) * 255 + 0.5f));
        }
      }
    }
    // Three steps of 255 leave room for rounding in the blending and at soft edges, while a seam
    // or a doubled edge would differ by far more.
    EXPECT_LE(worst, 3) << c.what;
  }
}

// Two pies of different sizes empty side by side, so each is redrawn between the other's pictures.
TEST(Drawing, APieShowsItsShareAtEverySize) {
  test::EngineHarness app;
  Object& canvas = AddCanvas();
  Image* pies[] = {&AddShape(canvas, "Large", Centered({400, 400}, {-250, 0}), kRed),
                   &AddShape(canvas, "Small", Centered({160, 160}, {250, 0}), kBlue)};
  // Turns start at the top and go clockwise, hence the sine for x: a turn of 0.25 points to the
  // right. At 0.4 of the width from the centre, the point is inside the pie.
  const auto point_at = [](const Image& pie, float turn) {
    const Rect box = pie.Owner().WorldRect();
    const float angle = 2 * std::numbers::pi_v<float> * turn;
    return box.Center() + Vec2{std::sin(angle), std::cos(angle)} * (box.width * 0.4f);
  };
  for (const float share : {0.9f, 0.7f, 0.45f, 0.2f}) {
    for (Image* pie : pies) {
      pie->fill = Image::Fill::Radial;
      pie->fill_amount = share;
    }
    app.Step();
    for (const Image* pie : pies) {
      SCOPED_TRACE(pie->Owner().Name() + " at " + std::to_string(share));
      // The two points lie 18 degrees to either side of the edge: at a share of 0.7 the pie has
      // its colour at 0.65 of a turn and is gone at 0.75.
      EXPECT_EQ(app.PixelAt(point_at(*pie, share - 0.05f)), pie->color);
      EXPECT_EQ(app.PixelAt(point_at(*pie, share + 0.05f)), kBlack);
    }
  }
}

// As a pie empties it is cut from one picture of the whole, which is painted only once.
TEST(Drawing, AnEmptyingPiePaintsItsPictureOnce) {
  struct Counted : Picture {
    mutable int paintings = 0;
    Vec2 NaturalSize() const override { return {10, 10}; }
    Bitmap Rasterize(int width, int height) const override {
      ++paintings;
      return Bitmap(width, height, 0xFFFFFFFF);
    }
  };
  test::EngineHarness app({.draw_frames = true});
  const auto picture = std::make_shared<Counted>();
  Image& pie = AddIcon(AddCanvas(), "Pie", Centered({300, 300}), Sprite(picture), kRed);
  pie.fill = Image::Fill::Radial;
  for (const float share : {0.9f, 0.7f, 0.45f, 0.2f}) {
    pie.fill_amount = share;
    app.Step();
  }
  EXPECT_EQ(picture->paintings, 1);
}

// A picture drawn ahead at the size that an image reports is copied when the frame draws it, at
// any window size, and drawn afresh only at another size.
TEST(Drawing, APictureRasterisedOffstageAtItsShownSizeIsNotPaintedByTheFrame) {
  struct Counted : Picture {
    // Rasterize is const and may run on the offstage thread, so the counters are both mutable and
    // atomic. The thread that makes the picture, the test's own, is the one taken as the main
    // thread.
    mutable std::atomic<int> paintings = 0;
    mutable std::atomic<int> on_main_thread = 0;
    std::thread::id main_thread = std::this_thread::get_id();
    Vec2 NaturalSize() const override { return {1080, 1920}; }
    Bitmap Rasterize(int width, int height) const override {
      ++paintings;
      if (std::this_thread::get_id() == main_thread) ++on_main_thread;
      return Bitmap(width, height, 0xFFFFFFFF);
    }
  };
  // The second and third window sizes do not divide the canvas evenly, and the offset of 3.3 units
  // puts the tile between pixels. A reported size that was rounded differently from the drawn one
  // would cause a second painting.
  for (const auto& [width, height] : {std::pair{540, 960}, {613, 1000}, {1003, 777}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    test::EngineHarness app({.window_width = width, .window_height = height, .draw_frames = true});
    const auto picture = std::make_shared<Counted>();
    Image& tile = AddIcon(AddCanvas(), "Tile", Centered({297, 528}, {3.3f, 0}), {}, kRed);
    UpdateLayout(Scene::Root());
    const auto size = tile.ShownPixelSize(Sprite(picture));
    ASSERT_TRUE(size);
    Sprite(picture).RasterizeOffstage(size->width, size->height,
                                      [&](Sprite prepared) { tile.sprite = std::move(prepared); });
    ASSERT_TRUE(app.StepUntil([] { return Offstage::InFlight() == 0; }));
    app.Step(2);
    EXPECT_EQ(picture->paintings, 1);
    EXPECT_EQ(picture->on_main_thread, 0);
    // The prepared sprite still reports the size of the picture it came from, not the pixels it
    // was drawn at.
    EXPECT_EQ(tile.sprite.NaturalSize(), picture->NaturalSize());
    EXPECT_EQ(app.PixelAt(tile.Owner().WorldRect().Center()), kRed);

    tile.Owner().SetSizeDelta({400, 700});
    app.Step(2);
    EXPECT_EQ(picture->on_main_thread, 1) << "another size is drawn from the picture";
  }
}

// SVG pictures drawn on the offstage thread while the frame draws and scales others share SDL's
// descriptions of their pixel formats, which the engine holds from its start: none is made or freed
// on the way, which the race checker would see as a race.
TEST(Drawing, PicturesDrawnOffstageAndOnTheFrameAtOnceComeOutAlike) {
  test::EngineHarness app;
  const auto svg = [](int side) {
    return fmt::format(
        R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}" fill="#ff0000"/>)"
        R"(<circle cx="{1}" cy="{1}" r="{1}" fill="#0000ff"/></svg>)",
        side, side / 2);
  };
  std::vector<Bitmap> offstage;
  for (int side = 40; side < 52; ++side) {
    Sprite::FromSvg(svg(side)).RasterizeOffstage(side, side + 3, [&offstage, side](Sprite drawn) {
      offstage.push_back(drawn.GetPicture()->Rasterize(side, side + 3));
    });
  }
  std::vector<Bitmap> on_frame;
  // Nothing waits for the offstage drawings first, so this thread draws while they may still be
  // under way.
  for (int side = 40; side < 52; ++side) {
    on_frame.push_back(Sprite::FromSvg(svg(side + 20)).GetPicture()->Rasterize(side, side + 3));
  }
  ASSERT_TRUE(app.StepUntil([] { return Offstage::InFlight() == 0; }));
  ASSERT_EQ(offstage.size(), on_frame.size());
  for (std::size_t i = 0; i < offstage.size(); ++i) {
    // Each pair has its own width, from 40 to 51, so this also shows that the drawings came back
    // in the order they were sent.
    EXPECT_EQ(offstage[i].Width(), on_frame[i].Width());
    EXPECT_EQ(offstage[i].At(0, 0), Color::Rgb(0xFF0000, 1)) << i;
    EXPECT_EQ(offstage[i].At(offstage[i].Width() / 2, offstage[i].Height() / 2),
              on_frame[i].At(on_frame[i].Width() / 2, on_frame[i].Height() / 2))
        << i;
  }
}

TEST(Drawing, AWideWindowIsLetterboxed) {
  test::EngineHarness app({.window_width = 800, .window_height = 320});
  AddShape(AddCanvas(), "Page", Stretched({-500, 0}), kRed);
  const Bitmap shot = app.Screenshot();
  // A height of 320 leaves the canvas 320 * 1080 / 1920 = 180 pixels of width, from 310 up to but
  // not including 490. The page reaches 500 units past both sides, so black at 309 and 490 shows
  // that it is cut there.
  EXPECT_EQ(shot.At(309, 160), kBlack);
  EXPECT_EQ(shot.At(310, 160), kRed);
  EXPECT_EQ(shot.At(490, 160), kBlack);
}

TEST(RichText, ToleratesBrokenTagsAndPassesNoOthersOn) {
  const auto rich =
      RichText::Parse(R"(</b>a<size=9><color="#f00">b<br><span font='x'>1<2</color><b>c)");
  // The stray closing tag and the size tag leave neither text nor a span, br becomes a line break,
  // and the unknown span tag and the lone "<" stay as text. The two spans are the colour and the
  // last bold, which is never closed and so runs to the end.
  EXPECT_EQ(rich.text, "ab\n<span font='x'>1<2c");
  ASSERT_EQ(rich.spans.size(), 2u);
  EXPECT_EQ(rich.spans[0].color, kRed);
  EXPECT_EQ(rich.spans[1].end, rich.text.size());
}

TEST(RichText, AClosingTagEndsTheLatestOpenSpanOfItsKind) {
  const auto rich = RichText::Parse("<b>a<u>b<b>c</b>d</u>e</b>f");
  ASSERT_EQ(rich.spans.size(), 3u);
  const auto range = [&](int i) {
    return std::to_string(rich.spans[i].begin) + "-" + std::to_string(rich.spans[i].end);
  };
  // Spans are listed in the order they open, with ends that are exclusive. The first closing b
  // ends the inner bold, "c" at 2-3, and the second the outer one, at 0-5.
  EXPECT_EQ(range(0) + " " + range(1) + " " + range(2), "0-5 1-4 2-3");
}

// Each closing tag that matches nothing would otherwise look through every span still open.
TEST(RichText, ClosingTagsThatMatchNothingCostNoMoreThanOpeningTags) {
  const auto repeated = [](std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  const int tags = 8'000;  // 56 KB of markup
  const std::string unmatched = repeated("<b>", tags) + repeated("</u>", tags);
  const std::string opening = repeated("<b>", tags) + repeated("<u>", tags);
  ASSERT_EQ(RichText::Parse(unmatched).spans.size(), std::size_t{tags});
  // A search through all open spans for each closing tag would take 8,000 * 8,000 steps. The cost
  // is compared with that of another parse, not with a time, so the speed of the machine matters
  // little.
  EXPECT_LT(test::CostRatio([&] { RichText::Parse(unmatched); }, [&] { RichText::Parse(opening); }),
            5);
}

TEST(Text, WrapsLinksAndShrinksAlikeAtEveryWindowSize) {
  std::vector<float> heights;
  for (const int width : {360, 810}) {
    test::EngineHarness app({.window_width = width, .window_height = width * 16 / 9});
    Object& page = AddShape(AddCanvas(), "Page", Stretched(), palette::kPage).Owner();
    AddIcon(page, "Star", At(kTop, {0, -40}, {300, 300}), Sprite::Load("icons/star.svg"),
            palette::kAccent);
    Text& body = AddText(
        page, "Body", At(kTop, {0, -380}, {900, 0}),
        "Read <b>our</b> <color=#2f6fde><link=\"terms\">terms of use</link></color> before you "
        "play. "
        "Прочитайте <link=\"ru\">условия использования</link>. Kullanım koşullarını ğİş okuyun. "
        "请阅读使用条款。利用規約をお読みください。이용 약관을 읽어 주세요.",
        {.size = 60, .align = Align::Left, .rich = true});
    // The body was given a height of 0 and takes the height of its wrapped lines instead, which is
    // what the test compares between the windows.
    body.fit_height = true;
    Button& button =
        AddTextButton(page, "Long", At(kBottom, {0, 300}, {420, 120}), "Datenschutzerklärung");
    Image& ring = AddShape(page, "Ring", At(kBottom, {0, 60}, {200, 200}), palette::kDanger, 100);
    ring.outline_width = 20;
    ring.fill = Image::Fill::Radial;
    ring.fill_amount = 0.7f;
    app.Step();
    app.SaveScreenshot("text-" + std::to_string(width));

    heights.push_back(body.Owner().Size().y);
    EXPECT_EQ(body.LinkAt(body.LinkPosition("ru").value()), "ru");
    // This point is on the first line at the left, in the word "Read", which comes before any
    // link.
    EXPECT_EQ(body.LinkAt(body.Owner().WorldRect().Min() + Vec2{10, heights.back() - 30}),
              std::nullopt);
    // The label is a single word with no space to wrap at, so it has to shrink to fit the button.
    EXPECT_FALSE(button.Label().Overflows());
  }
  EXPECT_GT(heights[0], 400);
  // Heights are in canvas units and compared exactly: lines that broke elsewhere in one window, or
  // glyph sizes rounded to its pixels, would make them differ.
  EXPECT_EQ(heights[0], heights[1]);
}

// The game's own fonts are searched alone, so they must draw exactly what every installed font
// draws; a glyph that they lack sends the text to all of them.
TEST(Text, TheGameFontsDrawAsAllTheSystemFontsDoAndLendNoGlyphTheyLack) {
  test::EngineHarness app;
  // Indexed by the bold flag below: the first list is for regular text and the second for bold.
  // Naming the families makes the layout search all installed fonts.
  const std::string families[] = {"Quicksand Medium,Quicksand,Noto Sans", "Quicksand,Noto Sans"};
  const struct {
    std::string text;
    bool bold;
    bool needs_system;
  } cases[] = {
      {"Make room for more: 0123456789 üğşçöİı!", false, false},
      {"High Score 1,024 <b>NEW</b>", true, false},
      {"Прочитайте условия", false, false},
      {"利用規約 · 이용 약관", false, true},
  };
  for (const auto& [text, bold, needs_system] : cases) {
    SCOPED_TRACE(text);
    const TextStyle style{.size = 37, .bold = bold, .rich = true};
    const TextLayout own({text, style, {}, kRed});
    const TextLayout all({text, style, {}, kRed, families[bold]});
    EXPECT_EQ(own.UsesSystemFonts(), needs_system);
    EXPECT_TRUE(all.UsesSystemFonts());
    EXPECT_EQ(own.Size(), all.Size());
    const Vec2 size = own.NaturalSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Both are drawn at the same pixel size, so the bitmaps can be compared whole, and a glyph
    // taken from another font would show.
    EXPECT_EQ(own.Rasterize(width, height), all.Rasterize(width, height));
  }
}

}  // namespace
}  // namespace duovex::engine
