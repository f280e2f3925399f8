/*
 * Counts stars in three tallies: the balance, the current game and the session. AddStar raises all
 * three, while RemoveStar and SetStarCount touch the balance alone. Each balance change is saved
 * and announced at once, but the per-game count reaches the store only through AddStarWithScore
 * and ResetStarCountPerGame.
 */
#include "services/progress/star_provider.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"

namespace duovex::services {
namespace {

using contracts::GameServices;

constexpr char kStarDbKey[] = "star_count";
constexpr char kStarPerGameDbKey[] = "star_count_per_session";  // Per game, despite its name.

// The server steers the rewards, so a sum can be as large as it likes.
int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

StarProvider::StarProvider()
    : AbstractService("KelvraGames.Framework.Services.StarService.StarProvider") {}

void StarProvider::Start() {
  count_ = GameServices::GetDB().GetInt(kStarDbKey);
  LoadStarEarnPerGame();
}

void StarProvider::AddStar(int stars) {
  // The 64-bit gain makes the sums below 64-bit as well, so they cannot overflow before Saturate
  // narrows them.
  const std::int64_t gain = stars;
  count_per_game_ = Saturate(count_per_game_ + gain);
  earned_per_session_ = Saturate(earned_per_session_ + gain);
  SetStarCount(Saturate(count_ + gain));
}

bool StarProvider::AddStarWithScore(int current_score, int target_score) {
  const int score_per_star = GameServices::GetGameConfig().GetInt("IngameScorePerStar");
  // Guards the remainder and the division below against a zero divisor.
  if (score_per_star <= 0) return false;

  const std::int64_t gained = std::int64_t{target_score} - current_score;
  // The remainder brings in the points already collected towards the next star. At 100 points per
  // star, going from 250 to 320 gives (70 + 50) / 100 = 1 star, for passing 300.
  const int stars = Saturate((gained + current_score % score_per_star) / score_per_star);
  if (stars <= 0) return false;
  AddStar(stars);
  StoreCountPerGame();
  return true;
}

void StarProvider::RemoveStar(int stars) { SetStarCount(Saturate(std::int64_t{count_} - stars)); }

void StarProvider::SetStarCount(int amount) {
  count_ = amount;
  GameServices::GetDB().SetInt(kStarDbKey, count_, /*flush=*/true);
  listeners_.Notify(count_);
}

void StarProvider::ResetStarCountPerGame() {
  // Stored before it is cleared, so the store keeps the old count and LoadStarEarnPerGame can
  // bring it back.
  StoreCountPerGame();
  count_per_game_ = 0;
}

void StarProvider::LoadStarEarnPerGame() {
  count_per_game_ = GameServices::GetDB().GetInt(kStarPerGameDbKey);
}

support::ScopedConnection StarProvider::AddListener(std::function<void(int)> listener,
                                                    contracts::ListenerKey key) {
  return listeners_.Add(std::move(listener), key);
}

void StarProvider::StoreCountPerGame() const {
  GameServices::GetDB().SetInt(kStarPerGameDbKey, count_per_game_, /*flush=*/true);
}

}  // namespace duovex::services
