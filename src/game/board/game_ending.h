#pragma once

namespace duovex::game {

// How a game ended:
//   game_over               nothing fits any more
//   back                    home from the pause panel
//   did_restart             restart from the pause panel
//   game_over, back         home from the game-over panel
//   game_over, did_restart  play again from the game-over panel
struct GameEnding {
  bool back = false;
  bool game_over = false;
  bool did_restart = false;
};

// Tells the screens. Leaving the game-over panel is told at once; the other endings wait for an
// interstitial, and so may be told when the board is long gone. A newer ending replaces one that
// is still waiting.
void Announce(GameEnding ending, int score, float interstitial_delay);

}  // namespace duovex::game
