// What a large remote configuration costs the main thread: the longest frame of a fetch once the
// game is up, and of a second one whose keys are all new, so that the first one's go; the quit,
// which writes the cache; and the longest frame of the next start, which reads it back, against
// the start's own with an empty configuration.
//
// The configurations stay within the reply limit: tiny keys with empty values, as many as fit; and
// fewer keys, or values, made of control bytes, which the preferences file writes six bytes each.

#include <chrono>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "consent/consent_store.h"
#include "contracts/services/inet_config.h"
#include "engine/core/offstage.h"
#include "engine/io/http.h"
#include "framework/services/service_locator.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

enum class Shape { TinyKeys, ControlKeys, ControlValues };

std::string Configuration(Shape shape, int keys, char prefix = 'k') {
  std::string control;
  for (int i = 0; i < 40; ++i) control += "\\u0001";
  std::string json = "{";
  for (int i = 0; i < keys; ++i) {
    if (shape == Shape::TinyKeys) json += fmt::format(R"("{}{}":"",)", prefix, i);
    if (shape == Shape::ControlKeys) json += fmt::format(R"("{}{}{}":"",)", control, prefix, i);
    if (shape == Shape::ControlValues) json += fmt::format(R"("{}{}":"{}",)", prefix, i, control);
  }
  json += R"("last":"0"})";
  return json;
}

void RemoteConfig(benchmark::State& state, Shape shape, int keys) {
  WebBackEnd back_end({.remote_config = Configuration(shape, keys)});
  // The reply may be parsed offstage.
  const auto fetched = [&] {
    return !back_end.Http().Requests("/Duovex-cfg.json").empty() &&
           engine::Http::RequestsInFlight() + engine::Offstage::InFlight() == 0;
  };
  for (auto _ : state) {
    AppHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
    app.Store([](auto& store) { store.Set(consent::key::kLegalVersionSyncedOnce.name, true); });
    app.GiveConsent();
    app.Start();
    app.SettleNetwork();
    back_end.Http().ClearRequests();
    auto& config = framework::ServiceLocator::Instance().GetService<contracts::INetConfig>();
    config.RefreshDatabase();
    const LongestFrames fetch = LongestFrame(app, fetched);

    back_end.Http().On("/Duovex-cfg.json", Reply{.body = Configuration(shape, keys, 'n')});
    back_end.Http().ClearRequests();
    config.RefreshDatabase();
    const LongestFrames replace = LongestFrame(app, fetched);

    const auto quit_began = std::chrono::steady_clock::now();
    app.Close();
    const std::chrono::duration<double> quit = std::chrono::steady_clock::now() - quit_began;

    back_end.Http().ClearRequests();
    app.Launch();
    app.App().Start();
    const LongestFrames restart =
        LongestFrame(app, [&] { return app.App().ServicesReady() && fetched(); });

    state.counters["fetch_frame_cpu_ms"] = fetch.cpu * 1000;
    state.counters["replace_frame_cpu_ms"] = replace.cpu * 1000;
    state.counters["restart_frame_cpu_ms"] = restart.cpu * 1000;
    state.counters["quit_ms"] = quit.count() * 1000;
    state.counters["reply_kib"] = static_cast<double>(Configuration(shape, keys).size()) / 1024;
    if (!fetched()) state.SkipWithError("Not fetched.");
  }
}

void RegisterAll() {
  const struct {
    const char* name;
    Shape shape;
    int keys;
  } kCases[] = {
      {"tiny/0", Shape::TinyKeys, 0},
      {"tiny/2000", Shape::TinyKeys, 2000},
      {"tiny/21000", Shape::TinyKeys, 21000},
      {"control_keys/1000", Shape::ControlKeys, 1000},
      {"control_values/1000", Shape::ControlValues, 1000},
  };
  for (const auto& [name, shape, keys] : kCases) {
    benchmark::RegisterBenchmark((std::string("RemoteConfig/") + name).c_str(), RemoteConfig, shape,
                                 keys)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

const int kRegistered = (RegisterAll(), 0);

}  // namespace
}  // namespace duovex::test
