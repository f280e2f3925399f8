/*
 * Tracks the open screens as a stack of names with the newest at the back, and logs each change.
 * PopIf builds on Pop and removes the top only when the caller names it correctly. An empty stack
 * is answered with an empty optional or false, not with an exception.
 */
#include "services/screen_stack/game_screen_data_provider.h"

#include <utility>

#include "engine/core/console.h"
#include "support/text.h"

namespace duovex::services {
namespace {

using engine::Console;

const std::string kTag = "[GameScreenData] ";

}  // namespace

GameScreenDataProvider::GameScreenDataProvider()
    : AbstractService("KelvraGames.Framework.Services.GameScreenData.GameScreenDataProvider") {}

void GameScreenDataProvider::Push(const std::string& screen_name) {
  stack_.push_back(screen_name);
  LogChange("Pushing new Screen: " + screen_name);
}

std::optional<std::string> GameScreenDataProvider::Pop() {
  if (IsEmpty()) {
    Console::LogWarning(kTag + "Cannot pop because there is not found any screen in stack.");
    return std::nullopt;
  }
  // The name is moved out before pop_back destroys the element, since it is still to be logged and
  // returned.
  std::string name = std::move(stack_.back());
  stack_.pop_back();
  LogChange("Popping Screen: " + name);
  return name;
}

bool GameScreenDataProvider::PopIf(const std::string& screen_name) {
  // Unlike Pop, this gives no warning for an empty stack.
  if (IsEmpty()) return false;
  if (stack_.back() != screen_name) {
    Console::LogWarning(kTag + "Cannot pop because the last screen on stack is: " + stack_.back());
    return false;
  }
  Pop();
  return true;
}

void GameScreenDataProvider::Set(const std::string& screen_name) {
  Console::Log(kTag + "Setting new Screen: " + screen_name);
  // Replaces the whole history, so there is no previous screen afterwards.
  stack_ = {screen_name};
}

std::optional<std::string> GameScreenDataProvider::GetCurrentScreenName() const {
  if (IsEmpty()) return std::nullopt;
  return stack_.back();
}

std::optional<std::string> GameScreenDataProvider::GetPreviousScreenName(bool or_current) const {
  // With A, B, C on the stack this gives B. With A alone, or_current decides between A and
  // nothing.
  if (HasPrevious()) return stack_[stack_.size() - 2];
  return or_current ? GetCurrentScreenName() : std::nullopt;
}

void GameScreenDataProvider::LogChange(const std::string& change) const {
  Console::Log(kTag + change + " Last Stack: " + support::Join(stack_, ", "));
}

}  // namespace duovex::services
