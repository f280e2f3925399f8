/*
 * Keeps the best score in a field and tells listeners when NewScore beats it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "contracts/services/ihigh_score.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// A high score that is neither stored nor posted.
class FakeHighScore : public framework::AbstractService, public contracts::IHighScore {
 public:
  FakeHighScore() : AbstractService("Test.FakeHighScore") {}

  void NewScore(std::int64_t score) override {
    // Only a strictly higher score counts: from 0, a 50 notifies with 50, and then another 50 or a
    // 40 does nothing. The field is assigned before the listeners run, so GetHighScore agrees with
    // what they are told.
    if (score > high_score) listeners_.Notify(high_score = score);
  }
  std::int64_t GetHighScore() const override { return high_score; }

  support::ScopedConnection AddListener(std::function<void(std::int64_t)> listener,
                                        contracts::ListenerKey key = nullptr) override {
    return listeners_.Add(std::move(listener), key);
  }
  void RemoveListener(contracts::ListenerKey key) override { listeners_.Remove(key); }

  // Writing this directly sets a starting score without notifying anyone.
  std::int64_t high_score = 0;

 private:
  contracts::ListenerList<std::int64_t> listeners_;
};

}  // namespace duovex::test
