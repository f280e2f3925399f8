/*
 * Supplies the pieces of a new game and stores, restores and discards the game in progress. The
 * saved game consists of a text and a flag that says whether to use it, which SaveGame and
 * ClearSave change together. Awake must have loaded the pieces before default data is asked for,
 * or that data has none.
 */
#include "services/progress/game_setting_provider.h"

#include <exception>
#include <string>

#include "contracts/game/game_data_json.h"
#include "contracts/game/validation.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/io/resources.h"
#include "framework/json/json.h"
#include "services/progress/piece_set.h"

namespace duovex::services {
namespace {

using contracts::GameData;
using contracts::GameServices;

constexpr char kPiecesResource[] = "Services/GameSettings/Pieces.json";
constexpr char kSavegameKey[] = "savegame_Savegame";
constexpr char kUsingSavedGameKey[] = "useSavedGame";

}  // namespace

GameSettingProvider::GameSettingProvider()
    : AbstractService("KelvraGames.Framework.Services.GameSettings.GameSettingProvider") {}

void GameSettingProvider::Awake() {
  const auto text = engine::Resources::Read(kPiecesResource);
  if (!text) throw framework::IOException(std::string(kPiecesResource) + " is missing.");
  pieces_ = ParsePieceSet(*text);
}

void GameSettingProvider::SaveGame(const GameData& data, bool flush) {
  // Serialised before anything is stored, so a failure here leaves the previous save untouched.
  const std::string text = framework::Json::Serialize(data);
  GameServices::GetDB().SetBool(kUsingSavedGameKey, true);
  GameServices::GetDB().SetString(kSavegameKey, text, flush);
}

bool GameSettingProvider::HasSavedGame() const {
  auto& db = GameServices::GetDB();
  // The flag decides when it exists, so a false flag hides a text that is still there. Without a
  // flag, the text alone counts as a saved game.
  return db.HasKey(kUsingSavedGameKey) ? db.GetBool(kUsingSavedGameKey) : db.HasKey(kSavegameKey);
}

GameData GameSettingProvider::GetSavedGameData() {
  const auto text = GameServices::GetDB().GetNullableString(kSavegameKey);
  if (!text) return GetDefaultGameData();
  try {
    const auto data = framework::Json::Deserialize<GameData>(*text);
    contracts::Validate(data);
    return data;
  } catch (const std::exception& error) {
    logger_.Error("The saved game is damaged and will be discarded", error);
    // Clearing the save makes HasSavedGame return false from now on, so the damaged text is not
    // tried again.
    ClearSave();
    return GetDefaultGameData();
  }
}

void GameSettingProvider::ClearSave() {
  GameServices::GetDB().SetBool(kUsingSavedGameKey, false);
  GameServices::GetDB().Remove(kSavegameKey);
}

}  // namespace duovex::services
