#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/analytics/event_data.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/event_dispatcher.h"
#include "screens/manager/scene_singleton.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::screens {

class CreditsPanel;

DUOVEX_ENUM(ScreenState, MAINMENU, GAME, CONTINUE);
DUOVEX_ENUM(ButtonType, NONE, PLAY, SETTINGS, RATE, FACEBOOK, FRIENDS, THEME = 7, DAILYCHALLENGE,
            SHAREPICTURE, SHAREGIF, REWARDEDVIDEO);

// Whether the game configuration has the star economy on.
bool IsStarSystemEnabled();

// The screen manager, on the UI canvas. It switches between the main menu and the game, routes the
// menu's buttons and the back key, keeps the score labels current and sends the screens' analytics.
class UIManager : public SceneSingleton<UIManager> {
 public:
  static constexpr std::string_view kVersion = "2";
  static constexpr std::string_view kUIInteractiveKey = "isActive";

  // Once, right after the canvas is built.
  void Init(bool start_from_save);

  // Stays GAME after the first game, also on the main menu.
  ScreenState CurrentScreenState() const { return current_screen_state_; }
  bool IsBottomMenuAnimating() const { return is_bottom_menu_animating_; }

  void OnMenuItemClicked(ButtonType type);
  void onGameSettingsClick();
  void ShowMainUI();
  void HideMenu();
  static void ShowLeaderboard();

  // The sound of a pressed button.
  static void OnButtonClick();

  // True takes the controls from a running game, and false gives them back.
  static void PublishUIEnable(bool enabled);

  // While a peek button is held, the board shows in place of its panel.
  void OnHideContinueGameDown();
  void OnHideContinueGameUp();
  void OnHideGameOverDown();
  void OnHideGameOverUp();

  static void OnThemeStoreOpened() {}
  static void OnThemeStoreClosed();

  static void SendUIAnalytics(const std::string& type);
  static void SendSocialAnalytics();
  static void SendEconomyAnalytics(const std::string& event_type, const std::string& type,
                                   int amount);
  // Reports the stars earned since the last report, and starts counting anew.
  static void SendEarnedStars(const std::string& type);
  static void SendSkinAnalytics(const std::string& type, const std::string& skin_id);
  static void SendEndSessionAnalytics(const contracts::EventData& extra_data);

  engine::Object* ui_canvas = nullptr;
  // Resource paths of templates. The background is optional.
  std::string background_canvas;
  std::string star_animation_prefab;

  engine::Object* bottom_menu_container = nullptr;
  engine::Object* settings_container = nullptr;
  engine::Object* friends_container = nullptr;
  engine::Object* in_game_container = nullptr;
  engine::Object* main_menu_container = nullptr;
  engine::Object* top_menu_container = nullptr;
  engine::Object* game_over_bottom_panel = nullptr;
  engine::Object* theme_browser_container = nullptr;
  engine::Object* trash_container = nullptr;
  CreditsPanel* credits_panel = nullptr;

  engine::Button* game_settings_button = nullptr;
  engine::Text* lbl_score = nullptr;
  engine::Text* lbl_max_score = nullptr;
  // Both null on the canvas without stars.
  engine::Text* lbl_star = nullptr;
  engine::Image* lbl_star_icon = nullptr;
  engine::Image* logo = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ListenToGame();
  void ListenToScores();
  void SwitchScreenState(ScreenState state);
  void RefreshMenu();
  void UpdateStar();
  void TryStart(bool is_daily);
  void StartGame(bool is_daily);
  void OnBackKey();

  void SetBottomMenuPosition(ButtonType type);
  void ShowSettingsMenu();
  void ShowFriendsMenu();
  void SlideMenuIn(float y);

  void OnScoreUpdate(const framework::EventPayload& payload);
  void OnEndGame(const framework::EventPayload& payload);
  void SetUIInteractable(const framework::EventPayload& payload);
  void OnTopScoreChange(std::int64_t high_score);
  void OnTopStarChange(int stars);
  void AwardStars();
  void updateScore(int score);
  void PostAchievementProgress() const;
  void scoreSoundCheck();

  ScreenState current_screen_state_ = ScreenState::MAINMENU;
  ButtonType selected_menu_ = ButtonType::NONE;
  bool is_bottom_menu_animating_ = false;
  bool escape_key_active_ = true;
  bool android_back_clicked_ = false;
  // The score on the label, and the last one received.
  int current_score_ = 0;
  int target_score_ = 0;
  // True once the new-record sound has played in this game, or when it may not play.
  bool surpassed_previous_high_score_ = true;
  support::Connections connections_;
};

}  // namespace duovex::screens
