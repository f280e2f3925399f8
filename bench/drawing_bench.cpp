/*
 * Builds one scene before the timed loop, then measures repeated steps of it through the harness.
 * Each pass moves the sprites and rewrites a label before stepping, so the figure covers those
 * updates as well as the frame itself.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_harness.h"

namespace duovex::engine {
namespace {

// A whole frame at 540 by 960 with 250 moving sprites and four labels, one of which changes.
void MovingSprites(benchmark::State& state) {
  test::EngineHarness app({.draw_frames = true});
  Camera::Main().orthographic_size = 10.4f;
  const Sprite block = Sprite::FromSvg(
      R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" rx="2" fill="#fff"/></svg>)");
  std::vector<Object*> sprites;
  for (int i = 0; i < 250; ++i) {
    sprites.push_back(&Object::Create("Sprite"));
    // Nine tints in turn, from 0x406080 at i = 0 to 0xC0C0A0 at i = 8, so no channel carries into
    // its neighbour.
    sprites.back()->Add<SpriteRenderer>(block).color = Color::Rgb(0x406080 + i % 9 * 0x100C04);
  }
  Object& canvas = Object::Create("Canvas").Add<Canvas>().Owner();
  Text* counter = nullptr;
  for (const float y : {-100.f, -200.f, -300.f, -400.f}) {
    // Each pass overwrites the pointer, which leaves the label at -400 as the one that changes.
    counter =
        &AddText(canvas, "Label", At(kTop, {0, y}, {600, 100}), "Best score", {.size = 72}, kWhite);
  }

  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 250; ++i) {
      sprites[i]->SetPosition(
          {5 * std::sin(i + frame * 0.02f), 9 * std::cos(i * 1.7f + frame * 0.03f)});
    }
    counter->text = std::to_string(frame);
    app.Step();
  }
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duovex::engine
