// What one hostile reply costs the player: the longest frame while the back end answers one
// endpoint with an object of many long keys that share a prefix, at the reply limit of its client
// (see docs/services.md) and at the transport's own limit of 16 MiB. Graph's "/me" stands for its
// other paths, which the same limit covers.
//
// Also what the transport alone costs the main thread for one large reply, with or without its
// length announced, against a reply of 64 bytes.

#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "consent/consent_store.h"
#include "contracts/social/ifacebook_service.h"
#include "engine/io/http.h"
#include "framework/services/service_locator.h"
#include "platform/facebook/desktop_facebook_sdk.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/loopback_server.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

constexpr std::size_t kKiB = 1 << 10;
constexpr std::size_t kTransportLimit = 16 << 20;

struct Endpoint {
  const char* path;
  std::size_t limit;
  int status = 200;
  // Asked once the player logs in to Facebook, which is where the figure starts; the others are
  // asked at every start.
  bool after_log_in = false;
};

const Endpoint kEndpoints[] = {
    {"/v2/legal/amended", 32 * kKiB}, {"/location/ip", 16 * kKiB},
    {"/v2/register", 32 * kKiB},      {"/nxids/map", 16 * kKiB},
    {"/risk/riskservice", 16 * kKiB}, {"/Duovex-cfg.json", 256 * kKiB},
    {"/v2/register", 32 * kKiB, 400}, {"/me", 32 * kKiB, 200, true},
};

// From the start of a returning player until every request has been answered. "{}" is the
// yardstick: the start's own longest frame.
void HostileReply(benchmark::State& state, const Endpoint& endpoint, std::size_t size) {
  WebBackEnd back_end;
  back_end.Http().On(endpoint.path,
                     Reply{.status = endpoint.status, .body = size ? HostileObject(size) : "{}"});
  for (auto _ : state) {
    AppHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
    // Which has the terms' version asked for at every start.
    app.Store([](auto& store) { store.Set(consent::key::kLegalVersionSyncedOnce.name, true); });
    app.GiveConsent();
    app.App().Start();
    const auto settled = [&] {
      return app.App().ServicesReady() && engine::Http::RequestsInFlight() == 0;
    };
    if (endpoint.after_log_in) {
      LongestFrame(app, settled);
      const auto& sdk = app.App().GetWiring().sdks.facebook;
      dynamic_cast<platform::DesktopFacebookSdk&>(*sdk).account = {{.token = "token"}};
      auto& facebook =
          framework::ServiceLocator::Instance().GetService<contracts::IFacebookService>();
      // The first call only starts the SDK.
      facebook.Login();
      app.Wait(0.5);
      facebook.Login();
    }
    const LongestFrames longest = LongestFrame(
        app, [&] { return settled() && !back_end.Http().Requests(endpoint.path).empty(); });
    state.counters["longest_frame_ms"] = longest.wall * 1000;
    state.counters["longest_frame_cpu_ms"] = longest.cpu * 1000;
    state.counters["reply_kib"] = static_cast<double>(size) / kKiB;
    if (back_end.Http().Requests(endpoint.path).empty()) state.SkipWithError("Not asked.");
  }
}

// From the request until its completion has run.
void PlainReply(benchmark::State& state, std::size_t size, bool chunked) {
  LoopbackServer server;
  server.On("/body", Reply{.body = std::string(size, 'x'),
                           .content_type = "application/octet-stream",
                           .chunked = chunked});
  for (auto _ : state) {
    EngineHarness app;
    bool done = false;
    engine::Http::Send({.url = server.Url() + "/body"},
                       [&done](const engine::HttpResponse& reply) { done = reply.Ok(); });
    const LongestFrames longest = LongestFrame(app, [&] { return done; });
    state.counters["longest_frame_ms"] = longest.wall * 1000;
    state.counters["longest_frame_cpu_ms"] = longest.cpu * 1000;
    if (!done) state.SkipWithError("No reply.");
  }
}

void RegisterPlainReplies() {
  const struct {
    const char* name;
    std::size_t size;
  } sizes[] = {{"64B", 64}, {"4MiB", 4 << 20}, {"16MiB", kTransportLimit}};
  for (const auto& [size_name, size] : sizes) {
    for (const bool chunked : {false, true}) {
      const std::string name =
          std::string("PlainReply/") + (chunked ? "chunked/" : "announced/") + size_name;
      benchmark::RegisterBenchmark(name.c_str(), PlainReply, size, chunked)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

void RegisterAll() {
  RegisterPlainReplies();
  for (const Endpoint& endpoint : kEndpoints) {
    const struct {
      const char* name;
      std::size_t size;
    } sizes[] = {{"empty", 0}, {"at_limit", endpoint.limit}, {"16MiB", kTransportLimit}};
    for (const auto& [size_name, size] : sizes) {
      const std::string name = std::string("HostileReply") + endpoint.path +
                               (endpoint.status == 200 ? "/" : "/error/") + size_name;
      benchmark::RegisterBenchmark(name.c_str(), HostileReply, endpoint, size)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const int kRegistered = (RegisterAll(), 0);

}  // namespace
}  // namespace duovex::test
