#include <benchmark/benchmark.h>

#include <memory>

#include "analytics/sdk/ka.h"
#include "analytics/sdk/kanalytics.h"
#include "tests/support/engine_harness.h"

namespace duovex::analytics {
namespace {

void TrackTurn() {
  KA::TrackEvent("Play Turn", {{"score", "1240"}, {"piece", "Piece_3x3"}, {"lines", "2"}});
}

// With no host every event waits. The start itself adds three.
void StartWithWaiting(std::int64_t events) {
  const auto config = std::make_shared<KAConfig>();
  config->SetApplicationId("Zudodez").SetApplicationVersion("1.0.0");
  config->SetUserId("0123456789abcdef0123456789abcdef");
  KA::Init(config);
  for (std::int64_t i = 3; i < events; ++i) TrackTurn();
}

// One event and the frame in which its retry fails. The two sizes should cost the same. Runs are
// short, so that the queue stays near its size.
void TrackEventOffline(benchmark::State& state) {
  test::EngineHarness app;
  StartWithWaiting(state.range(0));
  for (auto _ : state) {
    TrackTurn();
    app.Step();
  }
}
BENCHMARK(TrackEventOffline)
    ->Arg(10)
    ->Arg(10'000)
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

// What a long time offline adds to the start; it should stay under 100 ms.
void LoadWaitingEvents(benchmark::State& state) {
  test::EngineHarness app;
  StartWithWaiting(state.range(0));
  const CipherKey key{framework::DictionaryFile::EncryptionKey(),
                      framework::DictionaryFile::EncryptionIV()};
  for (auto _ : state) {
    EventQueue queue(app.DataFolder() / KAnalytics::kBufferFilename, key,
                     framework::Logger::Global());
    queue.Load();
    benchmark::DoNotOptimize(queue.Head());
  }
}
BENCHMARK(LoadWaitingEvents)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duovex::analytics
