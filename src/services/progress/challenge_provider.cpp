/*
 * Loads the best challenge score at Start, raises it when a better one comes in, and tells the
 * listeners. SetScore compares with the value in memory, so Start must have run first, or a lower
 * score could replace the stored one.
 */
#include "services/progress/challenge_provider.h"

#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "framework/errors/exceptions.h"

namespace duovex::services {
namespace {

using contracts::GameServices;

constexpr char kChallengeScoreKey[] = "UserChallengeScore";

}  // namespace

ChallengeProvider::ChallengeProvider() : AbstractService("ChallengeProvider") {}

void ChallengeProvider::Start() { score_ = GameServices::GetDB().GetInt(kChallengeScoreKey); }

void ChallengeProvider::SetScore(int value) {
  // With a best of 50, both 30 and 50 are ignored and 51 is kept.
  if (value <= score_) return;
  score_ = value;
  GameServices::GetDB().SetInt(kChallengeScoreKey, score_);
  listeners_.Notify(score_);
}

support::ScopedConnection ChallengeProvider::AddScoreListener(std::function<void(int)> listener,
                                                              contracts::ListenerKey key) {
  support::ScopedConnection connection = listeners_.Add(std::move(listener), key);
  // Gives the new listener the current score at once. Listeners added earlier are called again
  // too.
  listeners_.Notify(score_);
  return connection;
}

void ChallengeProvider::RemoveScoreListener(contracts::ListenerKey key) {
  if (!listeners_.Remove(key)) {
    throw framework::Exception("Challenge Service does not contain this score listener");
  }
}

}  // namespace duovex::services
