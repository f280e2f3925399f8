/*
 * Checks the configuration fetched over the network: how replies are read, which ones are refused,
 * what is cached between runs and what a large reply costs a frame. A loopback server plays the
 * remote side, and Fetch sends one request and returns the event that ended it. Restart stands for
 * a proper quit, which writes the cache, and KillAndRestart for an end without one. The fixture's
 * server outlives these runs, so each boot reaches the same address.
 */
#include <optional>
#include <string>

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/json/json.h"
#include "services/config/net_config_provider.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/loopback_server.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using contracts::INetConfig;
using enum contracts::NetConfigEvent;

class NetConfigTest : public test::ServiceFixture {
 protected:
  NetConfigProvider& BootConfig() {
    return Boot<INetConfig, NetConfigProvider>(false, server.Url() + "/cfg.json");
  }

  // Returns the event that ended the fetch, or nothing if neither came. A url given here is used
  // for this refresh instead of the one the provider was booted with.
  std::optional<contracts::NetConfigEvent> Fetch(INetConfig& config, test::Reply reply,
                                                 const std::string& url = "") {
    server.On("/cfg.json", std::move(reply));
    std::optional<contracts::NetConfigEvent> outcome;
    // Holds both connections for the length of this call, so that a later fetch cannot write to an
    // outcome that no longer exists.
    support::Connections listeners;
    for (const auto event : {NETWORK_FETCH_COMPLETED, NETWORK_FETCH_FAILED}) {
      listeners += config.Broadcaster().AddListener(
          event, [&](auto fired, const auto&) { outcome = fired; });
    }
    config.RefreshDatabase(url);
    // The outcome must never be announced from within the call itself, only once the network has
    // been served.
    EXPECT_FALSE(outcome);
    harness.SettleNetwork();
    return outcome;
  }

  test::LoopbackServer server;
};

TEST_F(NetConfigTest, ReadsTypedValuesAndFallsBackToTheDefault) {
  auto& config = BootConfig();
  EXPECT_EQ(Fetch(config, {.body = R"({"n":43,"f":"0.5","b":true,"t":"hi"})"}),
            NETWORK_FETCH_COMPLETED);
  EXPECT_TRUE(config.LastSync());
  EXPECT_EQ(config.GetInt("n", 42), 43);
  EXPECT_EQ(config.GetFloat("f"), 0.5f);
  EXPECT_TRUE(config.GetBool("b"));
  EXPECT_EQ(config.GetString("absent", "def"), "def");
  // "hi" is no number, so the default is returned with a warning. The absent key above falls back
  // silently, which leaves one warning in all.
  EXPECT_EQ(config.GetLong("t", 42), 42);
  EXPECT_EQ(harness.Log().Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(NetConfigTest, AFailedFetchChangesNothing) {
  auto& config = BootConfig();
  // A reply counts only as a whole: it needs a success status and a JSON object of plain values.
  // In the fifth case the nested object under "b" also costs the valid "a".
  const test::Reply kReplies[] = {{200, ""},
                                  {200, "<html>"},
                                  {200, "null"},
                                  {200, "[1]"},
                                  {200, R"({"a":"1","b":{}})"},
                                  {500, R"({"error":"down"})"},
                                  {404, R"({"a":"1"})"}};
  for (const auto& reply : kReplies)
    EXPECT_EQ(Fetch(config, reply), NETWORK_FETCH_FAILED) << reply.body;
  EXPECT_EQ(Fetch(config, {.body = "{}"}, test::LoopbackServer::RefusingUrl()),
            NETWORK_FETCH_FAILED);
  EXPECT_THAT(config.GetKeys(), testing::IsEmpty());
  EXPECT_FALSE(config.LastSync());
}

TEST_F(NetConfigTest, ValuesAreCachedAtQuitAndNeverExpire) {
  Fetch(BootConfig(), {.body = R"({"old":"1","kept":"1"})"});
  Restart();
  Fetch(BootConfig(), {.body = R"({"kept":"2"})"});
  Restart();
  // This run is killed, so its value never reaches the cache and "kept" stays at the 2 of the run
  // before.
  Fetch(BootConfig(), {.body = R"({"kept":"lost in the kill"})"});
  KillAndRestart();

  auto& config = BootConfig();
  // The second reply did not mention "old", yet it is still served: a fetch adds and replaces but
  // does not remove.
  EXPECT_EQ(config.GetString("old"), "1");
  EXPECT_EQ(config.GetString("kept"), "2");
  // The index lists the cached keys joined by "||".
  EXPECT_EQ(store.GetString("NetCfg_KeyData"), "old||kept");
}

// A start does not go through a cache of thousands of values: it is read when first asked for, and
// what a fetch brings goes over it then.
TEST_F(NetConfigTest, TheCacheIsReadWhenFirstNeeded) {
  Fetch(BootConfig(), {.body = R"({"a":"1","b":"1"})"});
  Restart();
  auto& config = BootConfig();
  // Changed behind the provider's back after it has booted. Reading 2 shows that the boot had not
  // loaded the cache yet.
  store.SetString("NetCfg_a", "2");
  EXPECT_EQ(config.GetString("a"), "2");
  Restart();
  auto& fetching = BootConfig();
  // Here the fetch comes before any read: "a" must still come out of the cache, and the fetched
  // "b" must win over the cached one.
  EXPECT_EQ(Fetch(fetching, {.body = R"({"b":"3"})"}), NETWORK_FETCH_COMPLETED);
  EXPECT_THAT(fetching.GetKeys(), testing::ElementsAre("a", "b"));
  EXPECT_EQ(fetching.GetString("b"), "3");
}

TEST_F(NetConfigTest, KeysThatWouldGarbleTheIndexesAreServedButNotCached) {
  auto& config = BootConfig();
  // Four keys are refused by the cache: one holds the separator "||", one holds "#T#", "KeyData"
  // would land on the entry of the index itself, and "e|" would run into the separator after it. A
  // single bar inside a key, as in "f|g", does no harm.
  Fetch(config, {.body = R"({"a||b":"1","c#T#d":"2","KeyData":"3","e|":"4","f|g":"5"})"});
  EXPECT_EQ(config.GetInt("KeyData"), 3);
  Restart();
  EXPECT_EQ(harness.Log().Count("cannot be cached"), 4);
  EXPECT_THAT(BootConfig().GetKeys(), testing::ElementsAre("f|g"));
}

TEST_F(NetConfigTest, NoKeyOrValueOfTheServersBeginsALineOfTheLog) {
  auto& config = BootConfig();
  // The key is logged because it cannot be cached, and the value because it is read as an integer,
  // so both texts must appear, but with their line breaks taken out.
  Fetch(config, {.body = R"({"a||\nFORGED":"1","b":"\r\nFORGED"})"});
  config.GetInt("b");
  Restart();
  EXPECT_EQ(harness.Log().Count("FORGED"), 2);
  for (const std::string& line : harness.Log().Lines()) EXPECT_EQ(line.find('\n'), line.npos);
}

TEST_F(NetConfigTest, WhatIsKeptStaysWithinTheLargestReplyTheOldestGoingFirst) {
  // Each start's reply is 100 KiB of keys that no other start sends.
  const auto reply = [](int start) {
    std::string members;
    for (int i = 0; i < 1000; ++i)
      members += fmt::format(R"("s{}k{}":"{}",)", start, i, std::string(100, 'v'));
    return "{" + members + R"("kept":")" + std::to_string(start) + "\"}";
  };
  // Adds up the keys and texts of everything in the store, so the cost of the index is counted
  // along with the values.
  const auto stored_size = [&] {
    std::size_t size = 0;
    for (const auto& [key, value] : store.values) {
      if (const auto* text = std::get_if<contracts::NullableString>(&value))
        size += key.size() + text->value_or("").size();
    }
    return size;
  };
  std::size_t after_one = 0;
  for (int start = 0; start < 10; ++start) {
    Fetch(BootConfig(), {.body = reply(start)});
    Restart();
    // One start's worth is the margin allowed on top of the 256 KiB limit below.
    if (start == 0) after_one = stored_size();
  }
  // Ten starts send about 1 MB of values, so most of it has to go.
  EXPECT_LE(stored_size(), after_one + (256 << 10));
  auto& config = BootConfig();
  EXPECT_EQ(config.GetString("kept"), "9");
  // The oldest go first even within one reply: the last key of start 8 is kept while its first is
  // gone. "kept" was sent by every start and holds the newest value.
  EXPECT_TRUE(config.HasKey("s9k999") && config.HasKey("s8k999"));
  EXPECT_FALSE(config.HasKey("s8k0") || config.HasKey("s0k999"));
  // A dropped key must leave the store as well, not just the index.
  EXPECT_FALSE(store.HasKey("NetCfg_s0k0"));
}

// A reply of the size that the limit lets through is parsed off the frame, and what it costs the
// file is counted in one pass, so the frame that takes it costs less than parsing it would: when it
// is added to an empty configuration, and when it replaces one of as many other keys, which it
// drops.
TEST_F(NetConfigTest, AConfigurationAtItsLimitCostsItsFrameLessThanParsingIt) {
  const auto reply = [](char prefix) {
    std::string members;
    for (int i = 0; i < 21000; ++i) members += fmt::format(R"("{}{}":"",)", prefix, i);
    return "{" + members + R"("last":"0"})";
  };
  auto& config = BootConfig();
  for (const char prefix : {'a', 'b'}) {
    const std::string body = reply(prefix);
    // The yardstick is the processor time this thread needs to parse the same body, so the limit
    // scales with the speed of the machine.
    const double parse = test::ThreadCpuSeconds(
        [&] { framework::Json::Deserialize<std::optional<NetConfigValues>>(body); });
    server.On("/cfg.json", {.body = body});
    bool done = false;
    // The fixture's Fetch is not used here, because the frames have to be measured while the fetch
    // is under way.
    const auto listener = config.Broadcaster().AddListener(NETWORK_FETCH_COMPLETED,
                                                           [&](auto, const auto&) { done = true; });
    config.RefreshDatabase();
    EXPECT_LT(test::LongestFrame(harness, [&] { return done; }).cpu, parse) << prefix;
    // 21,000 numbered keys and "last". The same count after the second reply means that the keys
    // of the first have made room.
    EXPECT_EQ(config.GetKeys().size(), 21001u);
  }
  EXPECT_TRUE(config.HasKey("b0") && !config.HasKey("a20999"));
}

// A server that never finishes its reply holds the fetch no longer than its time limit.
TEST_F(NetConfigTest, AFetchThatDoesNotEndFailsAfterItsTimeLimit) {
  auto& config = BootConfig();
  server.On("/cfg.json", test::Reply{.hang = true});
  std::optional<contracts::NetConfigEvent> outcome;
  const auto listener = config.Broadcaster().AddListener(
      NETWORK_FETCH_FAILED, [&](auto fired, const auto&) { outcome = fired; });
  config.RefreshDatabase();
  // Nothing may have failed after 19 seconds, and the failure must have come by 21, so the limit
  // lies between the two.
  harness.Wait(19);
  EXPECT_FALSE(outcome);
  harness.Wait(2);
  EXPECT_EQ(outcome, NETWORK_FETCH_FAILED);
}

TEST_F(NetConfigTest, AReplyWhoseHeadersTheTransportCutIsLoggedAsSuch) {
  EXPECT_EQ(Fetch(BootConfig(), {.body = "{}", .headers = test::HeaderFlood()}),
            NETWORK_FETCH_FAILED);
  EXPECT_EQ(harness.Log().Count("more headers than a reply may have"), 1);
  // The cut headers must not also be logged as a connection problem, which would hide the real
  // cause.
  EXPECT_EQ(harness.Log().Count("net connection"), 0);
}

}  // namespace
}  // namespace duovex::services
