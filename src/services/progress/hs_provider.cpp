/*
 * Keeps the high score in memory and in the store, and passes a new record on to the platform
 * service and the listeners. Start must load the stored record before NewScore compares with it,
 * or a lower score could overwrite it.
 */
#include "services/progress/hs_provider.h"

#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/social/igame_service.h"
#include "framework/services/service_locator.h"

namespace duovex::services {
namespace {

using contracts::GameServices;

constexpr char kHighScoreDbKey[] = "highscore";

}  // namespace

HSProvider::HSProvider() : AbstractService("KelvraGames.Framework.Services.HiScore.HSProvider") {}

void HSProvider::Start() { high_score_ = GameServices::GetDB().GetLong(kHighScoreDbKey); }

void HSProvider::NewScore(std::int64_t score) {
  if (score <= high_score_) return;
  high_score_ = score;
  // Stored at once, before the outside calls, so the record does not depend on how they end.
  GameServices::GetDB().SetLong(kHighScoreDbKey, score, /*flush=*/true);
  // A platform service that failed to boot must not interrupt the move that set the record.
  if (auto* platform =
          framework::ServiceLocator::Instance().FindService<contracts::IGameService>()) {
    platform->postScore(score);
  }
  listeners_.Notify(high_score_);
}

support::ScopedConnection HSProvider::AddListener(std::function<void(std::int64_t)> listener,
                                                  contracts::ListenerKey key) {
  // Unlike ChallengeProvider, this does not call the new listener with the current score.
  return listeners_.Add(std::move(listener), key);
}

}  // namespace duovex::services
