#pragma once

#include <vector>

#include "contracts/services/igame_setting.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Loads the piece set once, and keeps the game in progress as one JSON text in the store.
class GameSettingProvider : public framework::AbstractService, public contracts::IGameSetting {
 public:
  GameSettingProvider();

  void Awake() override;

  contracts::GameData GetDefaultGameData() const override { return {.pieces = pieces_}; }
  void SaveGame(const contracts::GameData& data, bool flush) override;
  bool HasSavedGame() const override;
  contracts::GameData GetSavedGameData() override;
  void ClearSave() override;

 private:
  std::vector<contracts::PieceData> pieces_;
};

}  // namespace duovex::services
