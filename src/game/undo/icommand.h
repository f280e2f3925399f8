#pragma once

namespace duovex::game {

// A move that can be taken back.
class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

}  // namespace duovex::game
