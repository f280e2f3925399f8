#pragma once

namespace duovex::game {

class Game;

// Takes over what the previous version of the app left in the player preferences: the best score,
// the settings, the game in progress and the cross-promotion state.
class OldDataMigration {
 public:
  OldDataMigration() = delete;

  // Runs once for each install, and then returns true. It has then also built the UI, since only
  // the migration knows whether there is a game to resume.
  static bool CheckMigration(Game& game);
};

}  // namespace duovex::game
