/*
 * Signs the player in to Google Play Games, posts scores and achievements, and raises the local
 * high score from the leaderboard. Awake loads two stored flags that Start reads to decide on an
 * automatic sign-in, so Awake must run first. The answer arrives in onPlayerAuthenticated, which
 * posts the local score, asks for the leaderboard's score and stores the sign-in flag.
 */
#include "social/google_play_services_provider.h"

#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::social {
namespace {

using contracts::GameServices;
using engine::Console;

// With a local high score of 500, a leaderboard score of 800 is taken over, while 500, 300 or 0
// changes nothing.
void AdoptIfHigher(std::int64_t leaderboard_score) {
  contracts::IHighScore& high_score = GameServices::GetHighScore();
  if (leaderboard_score == 0 || leaderboard_score <= high_score.GetHighScore()) return;
  Console::Log(support::Format("GPGS top score ({0}) is higher than default ({1}), replacing...",
                               leaderboard_score, high_score.GetHighScore()));
  high_score.NewScore(leaderboard_score);
}

}  // namespace

GooglePlayServicesProvider::GooglePlayServicesProvider(
    std::shared_ptr<platform::IPlayGames> play_games, GPGSIds ids)
    : AbstractService("KelvraGames.Framework.Services.GooglePlayServicesProvider"),
      play_games_(std::move(play_games)),
      ids_(std::move(ids)) {}

void GooglePlayServicesProvider::Awake() {
  play_games_->Activate({.saved_games = true});
  play_games_->SetDefaultLeaderboardForUI(ids_.leaderboard);
  // With nothing stored, the defaults make this a first run: the first attempt is still due and
  // nobody is signed in.
  initial_auth_ = GameServices::GetDB().GetBool(kInitialAuthKey, true);
  is_authenticated_ = GameServices::GetDB().GetBool(kSignedInKey, false);
}

void GooglePlayServicesProvider::Start() {
  if (initial_auth_ || is_authenticated_) authenticatePlayer(false);
}

void GooglePlayServicesProvider::authenticatePlayer(bool /*force_login*/) {
  // The flag is cleared and flushed before the attempt, whatever its result. A player who
  // declines, or an app that ends meanwhile, therefore does not get the first-run attempt again.
  if (std::exchange(initial_auth_, false)) {
    GameServices::GetDB().SetBool(kInitialAuthKey, false, /*flush=*/true);
  }
  // With a session already open, no callback runs, so no scores are exchanged here.
  if (play_games_->IsAuthenticated()) return;
  play_games_->Authenticate(
      lifetime_.Guard([this](bool success) { onPlayerAuthenticated(success); }));
}

void GooglePlayServicesProvider::onPlayerAuthenticated(bool is_authenticated) {
  if (is_authenticated) {
    Console::Log("Succesfully authenticated with GooglePlay! ");
    is_authenticated_ = true;
    // The local score goes out first, and the leaderboard's is then compared with it. Together the
    // two calls let the higher score win on both sides.
    postScore(GameServices::GetHighScore().GetHighScore());
    play_games_->LoadPlayerScore(ids_.leaderboard, lifetime_.Guard(&AdoptIfHigher));
  } else {
    // The flag stays, so a player who was signed in before is tried again on the next run.
    Console::Log("Could not authenticate with GooglePlay!");
  }
  GameServices::GetDB().SetBool(kSignedInKey, is_authenticated_, /*flush=*/true);
}

void GooglePlayServicesProvider::signOut() {
  play_games_->SignOut();
  // With this flag stored as false, the next run does not sign in by itself once the first attempt
  // has been used.
  GameServices::GetDB().SetBool(kSignedInKey, false, /*flush=*/true);
  is_authenticated_ = false;
}

void GooglePlayServicesProvider::showLeaderboard() {
  // Without a session this call just starts the sign-in; the leaderboard needs another call
  // afterwards.
  play_games_->IsAuthenticated() ? play_games_->ShowLeaderboardUI() : authenticatePlayer(false);
}

void GooglePlayServicesProvider::postScore(std::int64_t score) {
  if (!play_games_->IsAuthenticated()) return;
  PostProgress(score);
  // The callback uses no member, so it needs no guard from lifetime_.
  play_games_->ReportScore(score, ids_.leaderboard, [](bool success) {
    Console::Log("Score submmision completed?: " + support::ToText(success));
  });
}

void GooglePlayServicesProvider::PostProgress(std::int64_t score) {
  for (const auto& [threshold, id] : ids_.achievements) {
    // Stopping at the first threshold not reached relies on the ascending order. With thresholds
    // 100, 200 and 300, a score of 250 reports the first two. Those already reached are reported
    // again with each post.
    if (score < threshold) return;
    play_games_->ReportProgress(id, 100.0, [](bool success) {
      if (success) Console::Log("Succesfully unlocked achievement!");
    });
  }
}

}  // namespace duovex::social
