/*
 * Runs the app against a local server and checks how its replies reach the game's configuration,
 * both at once and over later starts. SettleNetwork comes before the checks that depend on a
 * reply, and Restart shows what was kept from the run before.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/online/iab_test_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/inet_config.h"
#include "framework/context/context_builder.h"
#include "online/ab_test/iab_test.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/loopback_server.h"

namespace duovex::app {
namespace {

using namespace contracts;
using test::LoopbackServer;

constexpr char kAssignment[] =
    R"({"testKey":"T","variantKey":"v","variantData":{"TrashCan":1},"testInstanceStatus":"ACCEPTED"})";

// The variant would set TrashCan to 1. It stays 0, and the server is told why the assignment was
// turned down.
TEST(Servers, AsShippedEveryAssignmentIsRefused) {
  LoopbackServer server;
  server.On("/v2/register", {.body = kAssignment});
  test::AppHarness app({.settings = {{"hosts.abTest", server.Url()}}});
  app.Start();
  app.SettleNetwork();
  EXPECT_EQ(GameServices::GetGameConfig().GetInt("TrashCan"), 0);
  EXPECT_THAT(server.Requests("/v2/test/T/notify-status").at(0).body,
              testing::HasSubstr("NO_CLIENT_TEST_INSTANCE_IMPL"));
}

TEST(Servers, AnAcceptedVariantSteersTheGameThroughTheRunThatReleasesIt) {
  LoopbackServer server;
  server.On("/v2/register", {.body = kAssignment});
  server.On("/v2/test/T", {.body = R"({"testStatus":"USERS_RELEASED"})"});
  test::AppHarness app({.settings = {{"hosts.abTest", server.Url()}}});
  // The weaker policy has to be in the context before Start, as the assignment arrives during that
  // run.
  framework::ContextBuilder::Create()
      .BeginContext("ctx/abservice")
      .PutData("testimplementationpolicy", online::TestImplPolicy::Weak);
  app.Start();
  app.SettleNetwork();
  EXPECT_EQ(GameServices::GetGameConfig().GetInt("TrashCan"), 1);

  app.Restart();
  app.SettleNetwork();
  // The player has left the test by now, yet the variant's value holds for this whole run and is
  // gone only after the next restart.
  EXPECT_FALSE(GameServices::GetABTest().IsInABTest());
  EXPECT_EQ(GameServices::GetGameConfig().GetInt("TrashCan"), 1);

  app.Restart();
  EXPECT_EQ(GameServices::GetGameConfig().GetInt("TrashCan"), 0);
}

TEST(Servers, TheRemoteConfigurationIsReadOfflineAtTheNextStart) {
  LoopbackServer server;
  server.On("/Duovex-cfg.json", {.body = R"({"motto":"hello"})"});
  test::AppHarness app({.settings = {{"hosts.content", server.Url()}}});
  app.Start();
  app.SettleNetwork();

  // From here on connections are refused, so the value can only come from what the first run
  // stored. The false LastSync confirms that nothing was fetched.
  app.Options().settings["hosts.content"] = LoopbackServer::RefusingUrl();
  app.Restart();
  app.SettleNetwork();
  EXPECT_EQ(GameServices::GetNetConfig().GetString("motto"), "hello");
  EXPECT_FALSE(GameServices::GetNetConfig().LastSync());
}

}  // namespace
}  // namespace duovex::app
