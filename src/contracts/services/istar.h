#pragma once

#include <functional>
#include <string_view>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The star balance, with counters of what was earned in this game and in this session.
class IStar : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IStar";

  // Raises the balance and both counters.
  virtual void AddStar(int stars) = 0;

  // Awards the stars that the step between the two scores earns, and says whether there were any.
  virtual bool AddStarWithScore(int current_score, int target_score) = 0;

  // These leave the counters alone. The balance may go below zero.
  virtual void RemoveStar(int stars) = 0;
  virtual void SetStarCount(int amount) = 0;
  virtual int GetStarCount() const = 0;

  virtual int GetStarCountPerGame() const = 0;

  // Stores the count before zeroing it, so that LoadStarEarnPerGame brings it back on a resume.
  virtual void ResetStarCountPerGame() = 0;
  virtual void LoadStarEarnPerGame() = 0;

  virtual int GetStarEarnPerSession() const = 0;
  virtual void ResetStarEarnPerSession() = 0;

  // Called with the balance after every change.
  [[nodiscard]] virtual support::ScopedConnection AddListener(std::function<void(int)> listener,
                                                              ListenerKey key = nullptr) = 0;
  virtual void RemoveListener(ListenerKey key) = 0;
};

}  // namespace duovex::contracts
