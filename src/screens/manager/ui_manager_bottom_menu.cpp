// The screen manager's bottom menu. One slide runs at a time; another asked for meanwhile is
// dropped.
#include "engine/motion/tween.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/panels/settings_panel.h"

namespace duovex::screens {
namespace {

constexpr float kMenuTweenSeconds = 0.2f;
constexpr float kSettingsY = -70;
constexpr float kFriendsY = -180;
constexpr float kHiddenY = -1000;

void ShowCloseButton(bool shown) {
  MainMenuPanel::Instance().close_menu_button->Owner().SetActive(shown);
}

}  // namespace

void UIManager::SetBottomMenuPosition(ButtonType type) {
  // A second tap on the button of the open menu closes it.
  if (type == selected_menu_) return HideMenu();

  const bool settings = type == ButtonType::SETTINGS;
  settings_container->SetActive(settings);
  // OnMenuItemClicked passes only SETTINGS or FRIENDS, so whatever isn't settings is friends.
  // Going from one to the other needs no hide in between: the menu slides straight from -70 to
  // -180.
  friends_container->SetActive(!settings);
  settings ? ShowSettingsMenu() : ShowFriendsMenu();
  selected_menu_ = type;
}

void UIManager::ShowSettingsMenu() {
  SettingsPanel& settings = SettingsPanel::Instance();
  settings.button_menu->SetActive(true);
  settings.settings_button_container->SetActive(true);
  settings.updateSFXButton();
  if (!is_bottom_menu_animating_) SlideMenuIn(kSettingsY);
}

void UIManager::ShowFriendsMenu() {
  if (is_bottom_menu_animating_) return;
  SettingsPanel::Instance().button_menu->SetActive(true);
  SlideMenuIn(kFriendsY);
}

void UIManager::SlideMenuIn(float y) {
  // Set before the tween starts and cleared when it completes; HideMenu and both Show methods test
  // it to keep a second tween off the same container.
  is_bottom_menu_animating_ = true;
  engine::tween::MoveAnchored(*bottom_menu_container, {0, y}, kMenuTweenSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this] {
        ShowCloseButton(true);
        PublishUIEnable(true);
        is_bottom_menu_animating_ = false;
      });
}

void UIManager::HideMenu() {
  if (is_bottom_menu_animating_) return;
  ShowCloseButton(false);
  is_bottom_menu_animating_ = true;
  // Forgets the selection, so that the next tap on the same button opens the menu instead of
  // closing it again.
  selected_menu_ = ButtonType::NONE;
  engine::tween::MoveAnchored(*bottom_menu_container, {0, kHiddenY}, kMenuTweenSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([this] {
        // Every game starts with this slide, and one that is paused already must stay so.
        if (!GameOverPanel::Instance().IsShown()) PublishUIEnable(false);
        is_bottom_menu_animating_ = false;
        // Waits for the end of the slide, since switching it off earlier would make the buttons
        // vanish while still moving.
        SettingsPanel::Instance().button_menu->SetActive(false);
      });
}

}  // namespace duovex::screens
