// What a large remote configuration, cached by an earlier run, adds to every later start.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/text.h"
#include "tests/support/app/app_harness.h"

namespace duovex::test {
namespace {

// The cache as the remote configuration leaves it: an entry for each value, and their keys.
void StoreCachedConfig(AppHarness& app, int count) {
  app.Store([count](contracts::IDataStoreAdapter& store) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
      keys.push_back("setting" + std::to_string(i));
      store.Set("NetCfg_" + keys.back(), contracts::StoredValue(std::to_string(i)));
    }
    if (count > 0) store.Set("NetCfg_KeyData", support::Join(keys, "||"));
  });
}

// From launch until the services are up, without the game's screens. The first start stores the
// player's consent, so that the harness need not at the later ones.
void StartWithCachedConfig(benchmark::State& state) {
  AppHarness app;
  StoreCachedConfig(app, static_cast<int>(state.range(0)));
  app.StartServices();
  for (auto _ : state) {
    state.PauseTiming();
    app.Close();
    state.ResumeTiming();
    app.Launch();
    app.App().StartServices();
    if (!app.StepUntil([&] { return app.App().ServicesReady(); }, 60))
      state.SkipWithError("The services did not start.");
  }
}
BENCHMARK(StartWithCachedConfig)
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace duovex::test
