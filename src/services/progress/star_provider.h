/*
 * Declares the star counter, which answers its reads from three numbers in memory. Start fills the
 * balance and the per-game count from the store, and listeners hear of the balance only.
 */
#pragma once

#include <functional>

#include "contracts/services/istar.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps the star balance and the per-game count in the store; the session count is memory only.
class StarProvider : public framework::AbstractService, public contracts::IStar {
 public:
  StarProvider();

  void Start() override;

  void AddStar(int stars) override;
  // Returns true when the score gain was worth at least one star. On false, no count has changed
  // and nothing was stored.
  bool AddStarWithScore(int current_score, int target_score) override;
  void RemoveStar(int stars) override;
  void SetStarCount(int amount) override;
  int GetStarCount() const override { return count_; }

  int GetStarCountPerGame() const override { return count_per_game_; }
  void ResetStarCountPerGame() override;
  void LoadStarEarnPerGame() override;

  int GetStarEarnPerSession() const override { return earned_per_session_; }
  void ResetStarEarnPerSession() override { earned_per_session_ = 0; }

  support::ScopedConnection AddListener(std::function<void(int)> listener,
                                        contracts::ListenerKey key = nullptr) override;
  void RemoveListener(contracts::ListenerKey key) override { listeners_.Remove(key); }

 private:
  void StoreCountPerGame() const;

  contracts::ListenerList<int> listeners_;
  int count_ = 0;
  // AddStar changes this in memory only; StoreCountPerGame writes it out.
  int count_per_game_ = 0;
  // Not loaded by Start, so a new instance begins at zero.
  int earned_per_session_ = 0;
};

}  // namespace duovex::services
