#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/powerups/power_up_widgets.h"
#include "screens/manager/scene_singleton.h"
#include "screens/panels/star_video_offer.h"

namespace duovex::screens {

// The main menu's buttons, which it hands to the screen manager after a guard against double taps.
// It also holds the in-game header and the power-up buttons for the theme manager to colour.
class MainMenuPanel : public SceneSingleton<MainMenuPanel> {
 public:
  void SetDailyChallengeInGameLabel(std::string text);
  void UpdateMaxScore();
  void SetButtonAccidentalClickLock();

  engine::Button* play_button = nullptr;
  engine::Button* daily_challenge_button = nullptr;
  engine::Button* settings_button = nullptr;
  engine::Button* rate_button = nullptr;
  engine::Button* facebook_button = nullptr;
  engine::Button* theme_button = nullptr;
  engine::Button* close_menu_button = nullptr;
  StarVideoOffer rewarded_video;

  engine::Image* play_icon = nullptr;
  engine::Image* settings_icon = nullptr;
  engine::Image* score_cup_icon = nullptr;
  engine::Text* score_text = nullptr;
  engine::Image* logo = nullptr;
  engine::Image* theme_icon = nullptr;
  engine::Sprite day_icon;
  engine::Sprite night_icon;

  engine::Text* ingame_current_score = nullptr;
  engine::Text* ingame_max_score = nullptr;
  engine::Button* ingame_pause_button = nullptr;
  engine::Image* ingame_pause_icon = nullptr;
  engine::Image* ingame_score_cup_icon = nullptr;
  engine::Text* daily_challange_in_game_label = nullptr;

  game::PowerUpWidgets power_ups;

 protected:
  void Start() override;

 private:
  bool button_accidental_click_lock_ = false;
};

}  // namespace duovex::screens
