#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The player's best score.
class IHighScore : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IHighScore";

  // A score above the best is stored, posted to the leaderboard and told to the listeners.
  virtual void NewScore(std::int64_t score) = 0;
  virtual std::int64_t GetHighScore() const = 0;

  [[nodiscard]] virtual support::ScopedConnection AddListener(
      std::function<void(std::int64_t)> listener, ListenerKey key = nullptr) = 0;
  virtual void RemoveListener(ListenerKey key) = 0;
};

}  // namespace duovex::contracts
