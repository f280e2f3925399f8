#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The names of the screen that the player is on and of those beneath it.
class IGameScreenData : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "GameScreenDataProvider";

  virtual bool IsEmpty() const = 0;
  virtual bool HasPrevious() const = 0;

  virtual void Push(const std::string& screen_name) = 0;
  virtual std::optional<std::string> Pop() = 0;

  // Pops only when that screen is on top, and says whether it did.
  virtual bool PopIf(const std::string& screen_name) = 0;

  // Makes this the only screen.
  virtual void Set(const std::string& screen_name) = 0;

  virtual std::optional<std::string> GetCurrentScreenName() const = 0;
  virtual std::optional<std::string> GetPreviousScreenName(bool or_current) const = 0;
};

}  // namespace duovex::contracts
