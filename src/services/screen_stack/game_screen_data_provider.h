/*
 * Declares a service that knows the current screen and those before it. Its whole state is one
 * vector, whose last element is the current screen.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/services/igame_screen_data.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// The stack of screen names. It lives in memory only.
class GameScreenDataProvider : public framework::AbstractService,
                               public contracts::IGameScreenData {
 public:
  GameScreenDataProvider();

  bool IsEmpty() const override { return stack_.empty(); }
  // Takes two entries, since the last one is the current screen itself.
  bool HasPrevious() const override { return stack_.size() > 1; }

  void Push(const std::string& screen_name) override;
  std::optional<std::string> Pop() override;
  bool PopIf(const std::string& screen_name) override;
  void Set(const std::string& screen_name) override;

  std::optional<std::string> GetCurrentScreenName() const override;
  // With or_current, a stack of one screen yields that screen; an empty stack still yields
  // nothing.
  std::optional<std::string> GetPreviousScreenName(bool or_current) const override;

 private:
  void LogChange(const std::string& change) const;

  std::vector<std::string> stack_;  // Oldest first.
};

}  // namespace duovex::services
