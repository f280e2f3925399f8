#pragma once

#include "game/bus/message_bus.h"

namespace duovex::game {

class Board;

// The score of one game, kept from what happens on the bus: a point for each block placed, and for
// the lines of one move 10 for the first, 20 for the second and so on.
class ScoreController final : public Subscriber {
 public:
  // Starts at 0. AddScore calls back through the board, so the board adds the starting score once
  // it has stored the controller.
  ScoreController(MessageBus& bus, Board& board);

  int Score() const { return score_; }
  // Tells nobody.
  void SetScore(int score) { score_ = score; }
  void AddScore(int points);

  void OnEvent(const Event& event) override;

 private:
  MessageBus& bus_;
  Board& board_;
  int score_ = 0;
  bool pass_1000_score_tracked_;
};

}  // namespace duovex::game
