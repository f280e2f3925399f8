/*
 * Runs placement commands through a stack with room for one, and keeps that stack and the batches
 * put aside by undoing in the key-value store as JSON. A placement is pushed and then executed; an
 * undo pops it, after putting a full tray's batch aside for PopTrayBatch() to hand out later.
 * Loading replaces what is in memory and accepts the stored buffers as a whole or not at all.
 */
#include "game/undo/undo_command_manager.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/game/game_data_json.h"
#include "contracts/game/validation.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "game/pieces/piece_tray.h"
#include "support/json.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using contracts::InvalidRecord;
using support::JsonValue;

constexpr std::string_view kCommandsBufferKey = "CommandBufferData";
constexpr std::string_view kTrayBufferKey = "TrayBufferData";

// Nothing for a key without a text.
std::optional<JsonValue> ReadStored(std::string_view key) {
  const std::string text = GameServices::GetDB().GetString(key);
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<JsonValue> json = support::ParseJson(text, &error);
  if (!json) throw InvalidRecord(error);
  return json;
}

}  // namespace

void UndoCommandManager::ExecuteCommand(std::shared_ptr<PlacePieceCommand> command) {
  // Pushed first, because Execute() ends in SaveBuffers(), which writes only the commands that are
  // on the stack.
  commands_.PushItem(command);
  command->Execute();
}

void UndoCommandManager::UndoCommand() {
  if (!CanUndo()) return;
  // After a placement the tray can only be full because it was dealt anew.
  const PieceTray& tray = Game::CurrentBoard()->Tray();
  if (tray.GetPieceCount() == kTraySlots) tray_buffer_.push_back(tray.GetCurrentPieces());
  // Popped before it is undone, so the save below no longer holds this command. CanUndo() above
  // ensures that there is an item to take.
  commands_.PopItem().value()->Undo();
  // With the undone game, which the board has saved meanwhile.
  SaveBuffers();
}

std::optional<Batch> UndoCommandManager::PopTrayBatch() {
  if (tray_buffer_.empty()) return std::nullopt;
  const Batch batch = tray_buffer_.back();
  tray_buffer_.pop_back();
  return batch;
}

void UndoCommandManager::SaveBuffers() const {
  // LoadBuffers() rebuilds the stack from "Items" alone and does not read "Count".
  JsonValue commands = {{"Items", JsonValue::array()}, {"Count", commands_.Count()}};
  for (const auto& command : commands_.Items()) commands["Items"].push_back(command->ToJson());
  JsonValue batches = JsonValue::array();
  for (const Batch& batch : tray_buffer_) {
    // Inserting at the front reverses the order: [A, B], with B the newest, is stored as [B, A].
    batches.insert(batches.begin(), contracts::BatchToJson(batch));
  }
  GameServices::GetDB().SetString(kCommandsBufferKey, support::DumpJson(commands));
  GameServices::GetDB().SetString(kTrayBufferKey, support::DumpJson(batches));
}

void UndoCommandManager::LoadBuffers() {
  commands_.ClearItems();
  tray_buffer_.clear();
  try {
    ReadStoredBuffers();
  } catch (const std::exception& fault) {
    engine::Console::LogError(std::string("[Undo] Dropping damaged buffers: ") + fault.what());
    // The fault may have come halfway, with the command loaded but not all the batches, so both
    // buffers go, in memory and in the store.
    ClearBuffers();
  }
}

void UndoCommandManager::ReadStoredBuffers() {
  if (const auto commands = ReadStored(kCommandsBufferKey)) {
    for (const JsonValue& item : commands->at("Items")) {
      commands_.PushItem(std::make_shared<PlacePieceCommand>(item));
    }
  }
  for (const JsonValue& item : ReadStored(kTrayBufferKey).value_or(JsonValue::array())) {
    const Batch batch = contracts::BatchFromJson(item);
    contracts::Validate(batch);
    // Dealing nothing would end the game.
    if (batch == Batch()) throw InvalidRecord("a batch has no pieces");
    // Reverses the stored order again: [B, A] is read as [B], then [A, B], so the newest is back
    // at the end, where PopTrayBatch() takes it.
    tray_buffer_.insert(tray_buffer_.begin(), batch);
  }
}

void UndoCommandManager::ClearBuffers() {
  commands_.ClearItems();
  tray_buffer_.clear();
  SaveBuffers();
}

}  // namespace duovex::game
