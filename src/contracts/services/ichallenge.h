#pragma once

#include <functional>
#include <string_view>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The daily challenge: its seed, its best score and whether one is being played.
class IChallenge : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IChallenge";

  virtual int GetChallengeSeed() const = 0;

  // Only a score above the best is kept.
  virtual void SetScore(int value) = 0;
  virtual int GetScore() const = 0;

  virtual void SetIsInChallenge(bool value) = 0;
  virtual bool IsInChallenge() const = 0;

  // Adding a listener calls all of them with the best score. Removing an unknown one throws.
  [[nodiscard]] virtual support::ScopedConnection AddScoreListener(
      std::function<void(int)> listener, ListenerKey key = nullptr) = 0;
  virtual void RemoveScoreListener(ListenerKey key) = 0;
};

}  // namespace duovex::contracts
