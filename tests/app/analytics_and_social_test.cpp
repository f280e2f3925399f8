/*
 * Drives the running app to check two services: analytics events recorded without a server must
 * arrive in order after a restart, and a new high score must show on the leaderboard card with the
 * achievements it unlocks. Each test owns its harness, so nothing carries over between them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "engine/ui/text.h"
#include "support/json.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/loopback_server.h"

namespace duovex::app {
namespace {

using contracts::GameServices;
using test::AppHarness;

TEST(AnalyticsInTheApp, WhatWasPlayedOfflineArrivesInOrderAfterTheNextStart) {
  test::LoopbackServer server;
  server.On("/", {.body = "ok"});
  AppHarness app;
  app.Start();
  app.Wait(1);
  app.Tap("PlayButton");
  app.Wait(1);
  // The first session ran without this address, so whatever it recorded can reach the server only
  // through what was stored before the kill.
  app.Options().settings["hosts.analytics"] = server.Url();
  app.KillAndRestart();
  app.Wait(1);
  app.SettleNetwork();

  const std::vector<std::string> watched = {"i", "l", "id_mapping", "appsflyer_conversion_event",
                                            "start"};
  std::vector<std::string> names;
  for (const auto& request : server.Requests()) {
    const auto event = support::ParseJson(request.body).value();
    const std::string name = event["e"] == "c" ? event["d"]["ev"] : event["e"];
    EXPECT_EQ(request.path, name == "id_mapping" ? "/id-mapping" : "/");
    EXPECT_TRUE(event["p"].is_null() || event["p"].contains("game_index")) << name;
    // Events outside the watched list are skipped, so others may arrive in between without
    // breaking the expected order.
    if (std::ranges::count(watched, name)) names.push_back(name);
  }
  // The first five come from the session that was killed. The restart adds only "l" and "start",
  // so the other three are sent once per install and not once per start.
  EXPECT_THAT(names, testing::ElementsAre("i", "l", "id_mapping", "appsflyer_conversion_event",
                                          "start", "l", "start"));
}

TEST(GameServiceInTheApp, ANewHighScoreReachesTheLeaderboardCard) {
  AppHarness app;
  app.Start();
  app.Wait(1);
  GameServices::GetHighScore().NewScore(5230);
  app.Tap("SettingsButton");
  app.Wait(1);
  app.Tap("Settings/Leaderboard");
  app.Step();
  app.SaveScreenshot("leaderboard");

  EXPECT_EQ(app.Get("LeaderboardCard/Score").Get<engine::Text>()->text, "5230");
  // A score of 5230 lies between the two goals: it reaches the second achievement but not the
  // third.
  EXPECT_TRUE(app.Find("Achievement2/Unlocked"));
  EXPECT_FALSE(app.Find("Achievement3/Unlocked"));

  // The back key closes the card alone, so the button below can open it again.
  app.PressBack();
  app.Wait(1);
  EXPECT_FALSE(app.Find("LeaderboardCard"));
  app.Tap("Settings/Leaderboard");
  app.Tap("LeaderboardCard/Close");
  EXPECT_FALSE(app.Find("LeaderboardCard"));
}

}  // namespace
}  // namespace duovex::app
