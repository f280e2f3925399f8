/*
 * Declares the high score service, which announces new records only: a listener that needs the
 * present value must ask GetHighScore.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "contracts/services/ihigh_score.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps the high score.
class HSProvider : public framework::AbstractService, public contracts::IHighScore {
 public:
  HSProvider();

  void Start() override;

  void NewScore(std::int64_t score) override;
  std::int64_t GetHighScore() const override { return high_score_; }

  support::ScopedConnection AddListener(std::function<void(std::int64_t)> listener,
                                        contracts::ListenerKey key = nullptr) override;
  // The result of Remove is dropped, so an unknown key is no error here, while ChallengeProvider
  // throws.
  void RemoveListener(contracts::ListenerKey key) override { listeners_.Remove(key); }

 private:
  contracts::ListenerList<std::int64_t> listeners_;
  std::int64_t high_score_ = 0;
};

}  // namespace duovex::services
