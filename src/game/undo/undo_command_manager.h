#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/util/finite_stack.h"
#include "game/lifecycle/sole_instance.h"
#include "game/records/records.h"
#include "game/undo/place_piece_command.h"

namespace duovex::game {

// Remembers the last placement, and the batches that undoing has taken back out of the tray.
class UndoCommandManager : public SoleInstance<UndoCommandManager> {
 public:
  void ExecuteCommand(std::shared_ptr<PlacePieceCommand> command);
  bool CanUndo() const { return commands_.Count() > 0; }
  // Needs a current board. Does nothing unless CanUndo(). The buffers are stored with the undone
  // game.
  void UndoCommand();

  // The batch put aside last, which is due before any random one.
  std::optional<Batch> PopTrayBatch();

  // Writes to the store without flushing it.
  void SaveBuffers() const;
  // Damaged buffers are logged and left empty.
  void LoadBuffers();
  // Empties the stored ones too.
  void ClearBuffers();

 private:
  static constexpr int kCommandBufferSize = 1;

  void ReadStoredBuffers();

  framework::FiniteStack<std::shared_ptr<PlacePieceCommand>> commands_{kCommandBufferSize};
  // The newest is last here, and first in storage.
  std::vector<Batch> tray_buffer_;
};

}  // namespace duovex::game
