/*
 * Keeps a stored number for each tutorial, 0 until it is shown and 1 afterwards, and passes a
 * showing on to the matching screen.
 */
#include "game/tutorial/in_game_ftue_handler.h"

#include <algorithm>
#include <string>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"

namespace duovex::game {

using contracts::GameServices;

bool InGameFTUEHandler::IsFTUEDone(FTUEType type) {
  contracts::IPersistencyService& db = GameServices::GetDB();
  const std::string key = support::EnumName(type);
  // Asking about an unseen tutorial also creates its entry.
  if (!db.HasKey(key)) db.SetInt(key, 0);
  return db.GetInt(key) > 0;
}

void InGameFTUEHandler::ShowFTUE(FTUEType type, std::function<void()> on_close) {
  // Set before the lookup, so a type without a screen counts as done too, and its `on_close` does
  // not run.
  GameServices::GetDB().SetInt(support::EnumName(type), 1);
  if (BaseFTUEScreen* screen = GetScreen(type)) screen->ShowFTUE(std::move(on_close));
}

BaseFTUEScreen* InGameFTUEHandler::GetScreen(FTUEType type) const {
  const auto screen = std::ranges::find(screens_, type, &BaseFTUEScreen::Type);
  return screen == screens_.end() ? nullptr : *screen;
}

}  // namespace duovex::game
