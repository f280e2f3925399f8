/*
 * Takes the app through kills, pauses and resumes and checks what is saved, shown, posted and
 * tracked. The tests prepare the store or preferences before opening, move a fake clock for time
 * spent away, and read the results from the fake services.
 */
#include "contracts/game/game_data_json.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/isettings.h"
#include "engine/io/preferences.h"
#include "framework/events/ui_bridge.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

using LifecycleTest = GameFixture;

TEST_F(LifecycleTest, ASavedGameSurvivesAKillInEveryFrameOfTheStart) {
  const game::GameData saved = SavedGame({"##", ".#"}, {kDot, kNone, kSquare}, 42);
  StoreSave(support::JsonValue(saved).dump());
  Step();
  // The kill comes 0 to 3 frames after the board first exists, and each launch works on what the
  // previous kill left, so a single start that spoils the save fails the final comparison.
  for (int frames = 0; frames < 4; ++frames) {
    BeginOpening();
    ASSERT_TRUE(StepUntil([] { return game::Game::CurrentBoard() != nullptr; }));
    Step(frames);
    Kill();
    Launch();
  }
  Open();
  EXPECT_EQ(Board().GetGameData(), saved);
}

TEST_F(LifecycleTest, ADamagedSaveIsDroppedAndTheMenuOpens) {
  game::GameData data = SavedGame({"#"}, {kDot, kNone, kNone});
  // Columns run from 0 to 9, so 10 lies just outside the board.
  data.initial_blocks[0].x = 10;
  OpenSaved(data);
  EXPECT_EQ(game::Game::CurrentBoard(), nullptr);
  EXPECT_EQ(StoredSave(), std::nullopt);
  Click("PlayButton");
  EXPECT_TRUE(CanPickUp(0));
}

TEST_F(LifecycleTest, PausingSavesTheTrayAndTheBestScore) {
  OpenSaved(SavedGame({}, {kDot, kNone, kNone}, 10));
  DropAt(0, 0, 0);
  Minimize();
  // The drop emptied the tray and a new batch was dealt after that save, so the pause has to store
  // the tray as it now stands.
  EXPECT_EQ(StoredSave(), Board().GetGameData());
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 11);
}

TEST_F(LifecycleTest, WhatAResumeDoesDependsOnTheTimeAway) {
  Store([](auto& store) { store.SetString("FirstInstallDate", "01/01/2020 00:00:00"); });
  Open();
  const struct {
    int seconds;
    int ad_reloads;
    std::size_t score_posts;
    std::size_t interstitials;
  } cases[] = {{300, 0, 1, 0}, {301, 0, 1, 1}, {2700, 0, 1, 1}, {2701, 1, 2, 1}};
  for (const auto& away : cases) {
    SCOPED_TRACE(away.seconds);
    ads->interstitial_prepares = 0;
    ads->interstitial_sources.clear();
    game_service->scores.clear();
    // Starting on a whole second keeps a fraction from tipping 300 s over into 301.
    Clock().SetUnixMilliseconds(Clock().UnixMilliseconds() / 1000 * 1000);
    Minimize();
    Clock().Advance(away.seconds);
    Restore();
    Wait(0.7);
    EXPECT_EQ(ads->interstitial_prepares, away.ad_reloads);
    EXPECT_EQ(game_service->scores.size(), away.score_posts);
    EXPECT_EQ(ads->interstitial_sources.size(), away.interstitials);
    // Events pile up over the cases, so the last one belongs to this resume.
    EXPECT_EQ(Tracked("StartType", "time").back(), std::to_string(away.seconds));
  }
}

TEST_F(LifecycleTest, AResumeWithoutAPauseOfThisRunOnlyPostsTheScore) {
  // A pause time left in the preferences by an earlier run must not make this resume count as a
  // warm start.
  engine::Preferences::SetString("ApplicationPauseAt", "1000");
  Open();
  game_service->scores.clear();
  game::Game::GetInstance()->OnApplicationPause(false);
  Wait(0.7);
  EXPECT_EQ(game_service->scores.size(), 1u);
  EXPECT_THAT(Tracked("StartType", "Type"), Not(Contains("applicationWarmStart")));
}

TEST_F(LifecycleTest, SwitchingAdsOffIsAnnounced) {
  Open();
  int removals = 0;
  const support::ScopedConnection listener =
      framework::UIBridge::AddListener(framework::GameEvent::RemoveAd, [&] { ++removals; });
  GameServices::GetSettings().SetSetting(contracts::SettingsType::ADS_ENABLED, false);
  // Switching ads back on announces nothing, so the count stays at 1.
  GameServices::GetSettings().SetSetting(contracts::SettingsType::ADS_ENABLED, true);
  EXPECT_EQ(removals, 1);
}

TEST_F(LifecycleTest, TheEndOfSessionEventSaysWhereThePlayerIs) {
  Open();
  game::Game& root = *game::Game::GetInstance();
  root.SendEndSessionTracker("quit");
  for (const char* button : {"PlayButton", "PauseButton"}) {
    Click(button);
    root.SendEndSessionTracker("quit");
  }
  EXPECT_THAT(Tracked("end_session", "source"), ElementsAre("homepage", "gameboard", "pause_game"));
  // Opening the pause panel starts no game, so the last two counts are equal.
  EXPECT_THAT(Tracked("end_session", "games_started"), ElementsAre("0", "1", "1"));
}

}  // namespace
}  // namespace duovex::test
