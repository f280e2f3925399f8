// Whether memory grows over a long run of whole games with a theme switch in each.

#include <malloc.h>

#include <stdexcept>

#include <benchmark/benchmark.h>

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "game/records/shapes.h"
#include "support/enum_names.h"
#include "tests/support/app/game_harness.h"

namespace duovex::test {
namespace {

double HeapKibibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Drops a piece on the first cell where one fits.
bool MakeAMove(GameHarness& app) {
  const game::Batch tray = app.Tray();
  for (int cell = 0; cell < game::kGridSize * game::kGridSize; ++cell) {
    const int x = cell % game::kGridSize;
    const int y = cell / game::kGridSize;
    for (int slot = 0; slot < 3; ++slot) {
      if (!tray[slot] || !app.Board().Grid().Fits(game::BlocksOf(*tray[slot]), x, y)) continue;
      app.DropAt(slot, x, y);
      app.Wait(0.5);
      return true;
    }
  }
  return false;
}

// Frames are drawn only for the screenshots, which is enough to fill the texture cache.
void PlayAGame(GameHarness& app, int number) {
  const auto themes = support::EnumValues<contracts::Theme>();
  contracts::GameServices::GetThemeService().SwitchTheme(themes[number % (themes.size() - 1)]);
  for (int moves = 0; !app.Find("RestartButton") && MakeAMove(app); ++moves) {
    if (moves > 5000) throw std::runtime_error("The game takes no moves.");
  }
  app.Screenshot();
  app.Wait(2);
  app.Click("RestartButton");
  app.Wait(1);
  app.Screenshot();
}

// The first round of all themes is the warm-up. What the harness itself records is left out.
void ManyGames(benchmark::State& state) {
  constexpr int kThemes = 39;
  GameHarness app;
  app.OpenFreshGame();
  const auto play = [&](int games) {
    for (int number = 0; number < games; ++number) PlayAGame(app, number);
    // Their room too: a longer round would otherwise leave a larger reserve, read as growth.
    app.Log().Clear();
    const auto empty = [](auto& kept) {
      kept.clear();
      kept.shrink_to_fit();
    };
    empty(app.analytics->events);
    empty(app.ads->notifications);
    empty(app.sounds);
    return HeapKibibytes();
  };
  const double warm = play(kThemes);
  for (auto _ : state) state.counters["growth_KiB"] = play(6 * kThemes) - warm;
  state.counters["heap_KiB"] = warm;
}
BENCHMARK(ManyGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace duovex::test
