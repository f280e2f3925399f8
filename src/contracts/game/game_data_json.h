#pragma once

#include <nlohmann/json_fwd.hpp>

#include "contracts/game/game_data.h"

// The stored form of the game records: `nlohmann::ordered_json(data).dump()` writes one, and
// `json.get<GameData>()` reads it. Reading throws when the JSON has the wrong structure; whether
// the values make a playable game is for Validate() to say.
namespace duovex::contracts {

void to_json(nlohmann::ordered_json& json, const InitialBlock& block);
void from_json(const nlohmann::ordered_json& json, InitialBlock& block);

void to_json(nlohmann::ordered_json& json, const PieceData& piece);
void from_json(const nlohmann::ordered_json& json, PieceData& piece);

void to_json(nlohmann::ordered_json& json, const GameData& data);
void from_json(const nlohmann::ordered_json& json, GameData& data);

// Shapes and batches are standard containers, so they need functions with names of their own.
nlohmann::ordered_json ShapeToJson(const Shape& shape);
Shape ShapeFromJson(const nlohmann::ordered_json& json);

nlohmann::ordered_json BatchToJson(const Batch& batch);
Batch BatchFromJson(const nlohmann::ordered_json& json);

// The 32-bit integer under a key of an object; 0 when the key is missing.
int IntMember(const nlohmann::ordered_json& object, const char* key);

}  // namespace duovex::contracts
