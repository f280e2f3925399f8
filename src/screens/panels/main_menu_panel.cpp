/*
 * Connects the main menu's buttons to the screen manager and writes two in-game labels. Start
 * wraps the handlers it passes to bind so that a tap is dropped while one shared lock is up. An
 * accepted tap raises the lock, then runs its handler, and a delayed call lowers the lock 0.2
 * seconds later. The close button is connected directly, so the lock neither stops it nor is
 * raised by it.
 */
#include "screens/panels/main_menu_panel.h"

#include <functional>
#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "engine/motion/tween.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/top_panel.h"
#include "screens/themes/ab_test_theme_manager.h"

namespace duovex::screens {
namespace {

constexpr float kClickLockSeconds = 0.2f;

std::function<void()> MenuItem(ButtonType type) {
  return [type] { UIManager::Instance().OnMenuItemClicked(type); };
}

void onThemeClick() {
  UIManager::OnButtonClick();
  // With themes off the tap goes to the A/B test instead, and neither the menu item nor the "skin"
  // event is sent from here.
  if (!ABTestThemeManager::ThemesEnabled()) return ABTestThemeManager::OnABTestThemeClick();
  UIManager::Instance().OnMenuItemClicked(ButtonType::THEME);
  UIManager::SendUIAnalytics("skin");
}

void onRewardedVideoClick() {
  // The stars won here fly to the top panel's star counter, so its icon and label go along with
  // the names for the reports.
  MainMenuPanel::Instance().rewarded_video.Accept(
      {.surface = contracts::RewardedSurfaces::StartScreenEarnStar,
       .source_type = "home_screen",
       .analytics_type = "rewarded",
       .counter_icon = TopPanel::Instance().star_icon,
       .counter_label = TopPanel::Instance().star_label});
}

void onBottomMenuClose() {
  UIManager::OnButtonClick();
  UIManager::Instance().HideMenu();
}

}  // namespace

void MainMenuPanel::Start() {
  const auto bind = [this](engine::Button* button, std::function<void()> handler) {
    // The video button is null on the canvas without stars, so a missing button is skipped.
    if (!button) return;
    button->on_click.connect([this, handler = std::move(handler)] {
      if (button_accidental_click_lock_) return;
      // Locking comes before the handler, so a tap that arrives while it runs is dropped too. The
      // lock is common to these buttons: a tap on play also blocks settings for 0.2 seconds.
      SetButtonAccidentalClickLock();
      handler();
    });
  };
  bind(play_button, MenuItem(ButtonType::PLAY));
  bind(daily_challenge_button, MenuItem(ButtonType::DAILYCHALLENGE));
  bind(settings_button, MenuItem(ButtonType::SETTINGS));
  bind(rate_button, MenuItem(ButtonType::RATE));
  // There is no list of friends to open.
  bind(facebook_button, [] {});
  bind(theme_button, onThemeClick);
  bind(rewarded_video.button, onRewardedVideoClick);
  close_menu_button->on_click.connect(&onBottomMenuClose);

  close_menu_button->Owner().SetActive(false);
  ABTestThemeManager::ThemeABTestSetup();
}

void MainMenuPanel::SetDailyChallengeInGameLabel(std::string text) {
  daily_challange_in_game_label->text = std::move(text);
}

void MainMenuPanel::UpdateMaxScore() {
  ingame_max_score->text = std::to_string(contracts::GameServices::GetHighScore().GetHighScore());
}

void MainMenuPanel::SetButtonAccidentalClickLock() {
  button_accidental_click_lock_ = true;
  engine::tween::DelayedCall(Owner(), kClickLockSeconds,
                             [this] { button_accidental_click_lock_ = false; });
}

}  // namespace duovex::screens
