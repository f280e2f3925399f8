// What the scene root does when the player leaves the app and comes back.

#include <cstdint>
#include <string_view>
#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/ads/iadvertising_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ientry_interstitials.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "contracts/social/igame_service.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/motion/tween.h"
#include "game/board/ad_objects.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "support/numbers.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using engine::Console;
using engine::Preferences;

// Holds Unix seconds as text, written on pause and parsed on return.
constexpr std::string_view kApplicationPauseAt = "ApplicationPauseAt";

// Seconds away, beyond which the player is greeted by an interstitial, and loaded ads are stale.
constexpr std::int64_t kWarmStartSeconds = 300;
constexpr std::int64_t kStaleAdsSeconds = 2700;

void PostHighScore() {
  GameServices::GetGameService().postScore(GameServices::GetHighScore().GetHighScore());
}

void ReloadAds() {
  DestroyIfExists(GameServices::GetAdvertising().InterstitialAd());
  DestroyIfExists(GameServices::GetAdvertising().RewardedAd());
  GameServices::GetAdManager().PrepareInterstitial();
  GameServices::GetAdManager().PrepareRewardedVideo();
}

}  // namespace

void Game::OnApplicationPause(bool paused) {
  if (!started_) return;
  // The board hears of the pause before SaveInProgress runs, so whatever it changes in response is
  // in the saved record.
  if (board_) board_->OnApplicationPause(paused);
  RefreshAds(paused);
  if (paused) {
    SaveInProgress();
  } else {
    PostHighScore();
  }
}

void Game::OnApplicationFocus(bool focused) {
  // Stars are reported when the focus is lost, while the app can still send them.
  if (started_ && !focused) SendNecessaryAnalyticsEvents();
}

void Game::OnApplicationQuit() {
  if (!started_) return;
  // Saving goes through GameServices, so it has to come before they are destroyed.
  SaveInProgress();
  GameServices::Destroy();
}

// On pause this only notes the time. On return it works out how long the player was away and picks
// the follow-ups from that.
void Game::RefreshAds(bool paused) {
  const std::int64_t now = engine::Time::UnixSeconds();
  // Yields the previous flag and stores the new one, so a return counts only after a pause in this
  // run, and a second return in a row does nothing.
  const bool was_recorded = std::exchange(pause_recorded_, paused);
  if (paused) {
    Preferences::SetString(kApplicationPauseAt, std::to_string(now));
    return;
  }
  // A time left over from an earlier run says nothing about this pause.
  const auto paused_at = support::ParseLong(Preferences::GetString(kApplicationPauseAt));
  if (!was_recorded || !paused_at) return;

  // After 200 seconds away only the warm start event is sent. After 1,000 an entry interstitial is
  // shown as well, and after 3,000 the ads are also reloaded. Exactly 300 or 2,700 does not yet
  // count as beyond.
  const std::int64_t elapsed = now - *paused_at;
  if (elapsed > kStaleAdsSeconds) {
    ReloadAds();
    PostHighScore();
  }
  if (elapsed > kWarmStartSeconds) {
    engine::tween::DelayedCall(Owner(), 0.1f, [] {
      GameServices::GetEntryInterstitialsService().ShowEntryInterstitials(/*is_cold_start=*/false);
    });
  }
  // The lambda runs after this method has returned, so it holds its own copy of elapsed.
  engine::tween::DelayedCall(Owner(), 0.6f, [elapsed] {
    GameServices::GetEntryInterstitialsService().SendGameEvent("applicationWarmStart",
                                                               std::to_string(elapsed));
  });
}

void Game::SendNecessaryAnalyticsEvents() {
  contracts::IStar& stars = GameServices::GetStarService();
  if (stars.GetStarEarnPerSession() == 0) return;
  screens_->SendEconomyAnalytics("economy_earn", "en", stars.GetStarEarnPerSession());
  // Starts the count again, so the next report covers only stars earned after this one.
  stars.ResetStarEarnPerSession();
}

void Game::SendEndSessionTracker(const std::string& source_type) {
  Console::LogWarning("[Game] Sending the end-of-session event");
  const contracts::IAdManager& ads = GameServices::GetAdManager();
  // The started figure leaves out resumed games, while the ended one counts every board that
  // EndGame closed, also those left for the menu or restarted.
  screens_->SendEndSessionAnalytics(
      {{"source", EndSessionSource()},
       {"source_type", source_type},
       {"games_started", std::to_string(session_games_started_)},
       {"games_completed", std::to_string(session_games_ended_)},
       {"Interstitial_complete", std::to_string(ads.SessionInterstitialCount())},
       {"W2e_complete", std::to_string(ads.SessionW2ECount())}});
}

// The order of the tests matters. Without a board the answer is the home page whatever face the
// panel last had, and the game-over face is tested before the pause panel because an ended board
// can still be on screen.
std::string Game::EndSessionSource() const {
  const bool game_over_face = screens_->IsGameOverFace();
  if (!board_) {
    Console::LogWarning(std::string("[Game] in Not in Game Board UI Panel State =") +
                        (game_over_face ? "OVER" : "PAUSE"));
    return "homepage";
  }
  if (game_over_face) return "end_game_page";
  if (board_->IsPauseOpen()) return "pause_game";
  Console::LogWarning("[Game] in GameBoard");
  return "gameboard";
}

}  // namespace duovex::game
