#pragma once

#include <string_view>

#include "contracts/game/game_data.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The piece set and the saved game.
class IGameSetting : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IGameSetting";

  // A fresh game with the whole piece set.
  virtual GameData GetDefaultGameData() const = 0;

  virtual void SaveGame(const GameData& data, bool flush) = 0;
  virtual bool HasSavedGame() const = 0;

  // A fresh game when nothing is saved. A damaged save is logged and cleared, and gives the same.
  virtual GameData GetSavedGameData() = 0;

  virtual void ClearSave() = 0;
};

}  // namespace duovex::contracts
