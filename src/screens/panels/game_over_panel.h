#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/star_video_offer.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::screens {

DUOVEX_ENUM(GameOverPanelType, OVER, PAUSE);

// One panel with two faces: the end of a game, and the pause menu. It turns the player's choice
// into events for the game.
class GameOverPanel : public SceneSingleton<GameOverPanel, PopupRoot> {
 public:
  // Where the score card and the logo rest on the game-over face.
  static constexpr int kScoreContainerPos = 480;
  static constexpr int kGameLogoPos = 799;

  // A negative score shows the last one again.
  void Show(GameOverPanelType type, int score);
  void Hide();
  void GotoMainMenu();

  void SetStar(int value);
  // Despite its name, true is what enables the buttons.
  void SetAboutToClose(bool value);
  void FadeBackground(float target_alpha, std::optional<float> start_alpha, float duration);
  // Recolouring resets the background's alpha; this gives the face its own back.
  void RestoreBackground();
  void OnButtonsAnimFinished();
  void onBackClick();

  // The face shown last.
  GameOverPanelType CurrentType() const { return current_type_; }
  bool IsShown() const { return is_shown_; }
  bool IsShownAs(GameOverPanelType type) const { return is_shown_ && current_type_ == type; }
  bool IsAboutToClose() const { return is_about_to_close_; }
  int LastScore() const { return last_score_; }

  engine::Image* back_ground = nullptr;
  engine::Object* buttons_container = nullptr;
  engine::Object* score_container = nullptr;
  engine::Object* game_logo = nullptr;
  engine::Image* score = nullptr;
  engine::Text* score_label = nullptr;
  engine::Text* reason_label = nullptr;
  engine::Image* share_image = nullptr;

  engine::Button* restart_button = nullptr;
  engine::Button* back_button = nullptr;
  engine::Button* resume_button = nullptr;
  engine::Button* sfx_button = nullptr;
  engine::Button* theme_button = nullptr;
  engine::Button* game_over_theme_button = nullptr;
  engine::Button* rating_button = nullptr;
  engine::Button* share_picture_button = nullptr;
  engine::Button* old_share_picture_button = nullptr;
  engine::Button* share_gif_button = nullptr;
  engine::Button* hide_game_over_button = nullptr;

  engine::Image* sfx_icon = nullptr;
  engine::Image* sfx_disabled_icon = nullptr;
  engine::Image* back_button_icon = nullptr;
  engine::Image* restart_button_icon = nullptr;
  engine::Image* theme_icon = nullptr;
  engine::Image* game_over_theme_icon = nullptr;
  engine::Image* share_icon = nullptr;
  std::vector<engine::Image*> share_icons_small;

  // These are null on the canvas without stars.
  StarVideoOffer rewarded_video;
  engine::Text* gameover_star = nullptr;
  engine::Image* gameover_star_icon = nullptr;

  // Moves the buttons that both faces have to their places on one of them.
  std::function<void(GameOverPanelType)> arrange;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowPauseFace();
  void ShowOverFace();
  void ShowControlsOf(GameOverPanelType type);
  void UpdateThemeButton();
  void GrabScreenshot();
  void ReturnControlsAfterBrowser();
  engine::Routine FadeBackgroundCoroutine(float target_alpha, std::optional<float> start_alpha,
                                          float duration);

  void onRestartClick();
  void onResumeClick();
  void OnResume();
  void onSFXClick();
  void onThemeClick();
  void onRateClick();
  void onShareClicked();
  void onShareGifClick();
  void OpenSharePanel();
  void MakeWayFor(ButtonType share_panel);
  void onRewardedVideoClick();

  GameOverPanelType current_type_ = GameOverPanelType::PAUSE;
  bool is_shown_ = false;
  bool is_about_to_close_ = false;
  bool is_going_back_to_menu_ = false;
  bool opened_theme_browser_ = false;
  int last_score_ = 0;
  // The picture of the final board.
  engine::Sprite share_picture_;
  support::ScopedConnection theme_connection_;
};

}  // namespace duovex::screens
