#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The game's tuning values: built-in defaults, overridden by the player's A/B variant.
class IGameConfig : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IGameConfig";

  // Both throw for a key that has neither an override nor a default.
  virtual int GetInt(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;

  virtual bool IsReady() const = 0;

  // Called at every A/B outcome from now on, not only the first.
  [[nodiscard]] virtual support::ScopedConnection AddReadyListener(std::function<void()> listener,
                                                                   ListenerKey key = nullptr) = 0;
  virtual void RemoveReadyListener(ListenerKey key) = 0;

  // Takes the values of the test that the player is in now, and tells the ready listeners.
  virtual void OnABTestReady() = 0;

  // Puts the stored values that differ from the defaults in force, if there are any.
  virtual void GetPersistedABTestValues() = 0;

  // The player's data has been deleted: no value is written to disk for the rest of the run.
  virtual void OnPlayerDataDeleted() = 0;
};

}  // namespace duovex::contracts
