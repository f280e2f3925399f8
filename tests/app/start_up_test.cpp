#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "game/lifecycle/game.h"
#include "tests/support/app/app_harness.h"

namespace duovex::app {
namespace {

using namespace contracts;
using test::AppHarness;

TEST(StartUp, OpensTheGame) {
  AppHarness app;
  app.Store([](auto& store) { store.SetLong("highscore", 120); });
  app.Start();
  EXPECT_TRUE(game::Game::GetInstance());
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 120);
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
  app.Restart();
  app.Wait(1);
  app.SaveScreenshot("first");
}

}  // namespace
}  // namespace duovex::app
