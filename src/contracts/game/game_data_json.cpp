/*
 * Turns the game records into ordered JSON and back, each record through the functions of the
 * parts it holds. Reading checks structure and integer range on the way down and stops with an
 * exception at the first mismatch: InvalidRecord from the checks here, or the library's own from
 * at(), get_to() and value(). Block kinds and coordinates pass through with no check of their
 * meaning.
 */
#include "contracts/game/game_data_json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "contracts/game/validation.h"

namespace duovex::contracts {
namespace {

using nlohmann::ordered_json;

// The library would wrap a number that is too large into some other, plausible one.
int ToInt(const ordered_json& json) {
  using Limits = std::numeric_limits<int>;
  // The type test comes first because get<double>() throws the library's own error on a
  // non-number. A double holds both limits exactly, so 2147483648 compares as too large and
  // throws, while 2147483647 passes. A number written as 3.0 is refused too.
  if (!json.is_number_integer() || json.get<double>() < Limits::min() ||
      json.get<double>() > Limits::max()) {
    throw InvalidRecord("a value is not a 32-bit integer");
  }
  return json.get<int>();
}

// Callers index the array right after this, and operator[] on a const array checks no bounds.
void RequireArray(const ordered_json& json, std::size_t size, const char* fault) {
  if (!json.is_array() || json.size() != size) throw InvalidRecord(fault);
}

}  // namespace

// On a non-object find() just gives end(), so without the first check an array would read as a
// record of zeros. A key that is present but null still throws.
int IntMember(const ordered_json& object, const char* key) {
  if (!object.is_object()) throw InvalidRecord("a record is not an object");
  const auto member = object.find(key);
  return member == object.end() ? 0 : ToInt(*member);
}

ordered_json ShapeToJson(const Shape& shape) { return shape; }

Shape ShapeFromJson(const ordered_json& json) {
  RequireArray(json, kShapeSize, "a piece does not have five rows");
  Shape shape{};
  for (std::size_t row = 0; row < shape.size(); ++row) {
    RequireArray(json[row], kShapeSize, "a piece does not have five columns");
    for (std::size_t column = 0; column < shape.size(); ++column) {
      // Any 32-bit number fits the enumeration, so an unknown kind such as 42 is kept here until
      // Validate() refuses it.
      shape[row][column] = static_cast<Type>(ToInt(json[row][column]));
    }
  }
  return shape;
}

ordered_json BatchToJson(const Batch& batch) {
  ordered_json json = ordered_json::array();
  // An empty slot is written as null to keep the others in position: a tray with just its middle
  // piece left becomes null, piece, null.
  for (const auto& slot : batch) json.push_back(slot ? ShapeToJson(*slot) : ordered_json());
  return json;
}

Batch BatchFromJson(const ordered_json& json) {
  RequireArray(json, kTraySlots, "the tray does not have three slots");
  Batch batch;
  for (std::size_t slot = 0; slot < batch.size(); ++slot) {
    if (!json[slot].is_null()) batch[slot] = ShapeFromJson(json[slot]);
  }
  return batch;
}

void to_json(ordered_json& json, const InitialBlock& block) {
  json["Type"] = block.type;
  json["X"] = block.x;
  json["Y"] = block.y;
}

void from_json(const ordered_json& json, InitialBlock& block) {
  block = {static_cast<Type>(IntMember(json, "Type")), IntMember(json, "X"), IntMember(json, "Y")};
}

void to_json(ordered_json& json, const PieceData& piece) {
  json["Piece"] = ShapeToJson(piece.piece);
  json["Weight"] = piece.weight;
}

void from_json(const ordered_json& json, PieceData& piece) {
  // A missing "Piece" throws, but a missing "Weight" reads as 0.
  piece = {ShapeFromJson(json.at("Piece")), IntMember(json, "Weight")};
}

void to_json(ordered_json& json, const GameData& data) {
  // An ordered object copies its members whenever it grows, so it is given all its keys first.
  json = {{"InitialBlocks", nullptr},
          {"Pieces", nullptr},
          {"CurrentPieces", nullptr},
          {"StartingScore", data.starting_score},
          {"UsedRvContinue", data.used_rv_continue}};
  json["InitialBlocks"] = data.initial_blocks;
  json["Pieces"] = data.pieces;
  if (data.current_pieces) json["CurrentPieces"] = BatchToJson(*data.current_pieces);
}

void from_json(const ordered_json& json, GameData& data) {
  json.at("InitialBlocks").get_to(data.initial_blocks);
  json.at("Pieces").get_to(data.pieces);
  const auto tray = json.find("CurrentPieces");
  // The record passed in may already hold a tray, which would otherwise survive a missing or null
  // "CurrentPieces".
  data.current_pieces.reset();
  if (tray != json.end() && !tray->is_null()) data.current_pieces = BatchFromJson(*tray);
  data.starting_score = IntMember(json, "StartingScore");
  // The default covers a missing key only; a value that is not a boolean throws.
  data.used_rv_continue = json.value("UsedRvContinue", false);
}

}  // namespace duovex::contracts
