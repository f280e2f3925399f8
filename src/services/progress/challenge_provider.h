/*
 * Declares the challenge service, whose score outlives the run while its challenge flag does not.
 * Listeners hear the current score as they are added and each better one after that, until Destroy
 * clears them.
 */
#pragma once

#include <functional>

#include "contracts/services/ichallenge.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps the best challenge score. Every day has the same seed.
class ChallengeProvider : public framework::AbstractService, public contracts::IChallenge {
 public:
  ChallengeProvider();

  void Start() override;
  void Destroy() override { listeners_.Clear(); }

  int GetChallengeSeed() const override { return 0; }

  void SetScore(int value) override;
  int GetScore() const override { return score_; }

  void SetIsInChallenge(bool value) override { is_in_challenge_ = value; }
  bool IsInChallenge() const override { return is_in_challenge_; }

  support::ScopedConnection AddScoreListener(std::function<void(int)> listener,
                                             contracts::ListenerKey key = nullptr) override;
  // Throws when the list has no listener to remove for this key.
  void RemoveScoreListener(contracts::ListenerKey key) override;

 private:
  contracts::ListenerList<int> listeners_{contracts::Duplicates::CalledEachTime};
  int score_ = 0;
  // Held in memory only, so it is false again in each new run.
  bool is_in_challenge_ = false;
};

}  // namespace duovex::services
