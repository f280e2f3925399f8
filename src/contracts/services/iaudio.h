#pragma once

#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The names of the sound effects.
struct Effect {
  static constexpr std::string_view kClick = "click";
  static constexpr std::string_view kMoveFail = "move_fail";
  static constexpr std::string_view kMoveSuccess = "move_success";
  static constexpr std::string_view kNewBatch = "new_batch";
  static constexpr std::string_view kBrickExplode1 = "brick_explode_1";
  static constexpr std::string_view kBrickExplode23 = "brick_explode23";
  static constexpr std::string_view kBrickExplode4 = "brick_explode_4";
  static constexpr std::string_view kBrickExplode5 = "brick_explode_5";
  static constexpr std::string_view kGameOver = "gameover";
  static constexpr std::string_view kGameOverHiScore = "gameover_highscore";
  static constexpr std::string_view kNewRecord = "new_record";
  static constexpr std::string_view kPlayBtn = "play_btn";
  static constexpr std::string_view kRotatePiece = "rotate_piece";
  static constexpr std::string_view kUndoPowerUp = "undo_power_up";
};

// Sound effects by name. They overlap freely, and are silent while the SFX setting is off.
class IAudio : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IAudio";

  // Every effect plays once, as recorded, whatever the last three arguments say.
  virtual void PlayEffect(std::string_view effect, float volume = 1, float pitch = 1,
                          bool is_loop = false) = 0;

  // Both throw: muting goes through the SFX setting.
  virtual bool IsMuted() const = 0;
  virtual void ToggleAudio() = 0;
};

}  // namespace duovex::contracts
