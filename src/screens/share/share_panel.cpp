/*
 * Connects the share buttons to virtual handlers and leads back to the game-over panel on closing.
 */
#include "screens/share/share_panel.h"

#include "engine/motion/tween.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/game_over_panel.h"

namespace duovex::screens {
namespace {

constexpr float kReturnDelay = 0.3f;

}  // namespace

void SharePanel::Start() {
  // The lambdas make virtual calls at click time, so the derived panel's handler runs, including a
  // close handler that cleans up before it calls the one here.
  facebook_button->on_click.connect([this] { OnFacebookClick(); });
  twitter_button->on_click.connect([this] { OnTwitterClick(); });
  native_share_button->on_click.connect([this] { OnNativeShareClick(); });
  close_button->on_click.connect([this] { OnCloseClick(); });
  native_share_image->Owner().SetSize(native_share_image->sprite.NaturalSize());
  PutBelowScreen(*buttons);
}

void SharePanel::SetButtonsEnabled(bool status) {
  for (engine::Button* button : {native_share_button, twitter_button, facebook_button}) {
    button->interactable = status;
  }
}

void SharePanel::SetPreview(const engine::Sprite& picture) {
  preview->sprite = picture;
  preview->Owner().SetActive(static_cast<bool>(picture));
}

void SharePanel::OnCloseClick() {
  Hide(*buttons, false, 0, -1);
  // The slide-out starts first and the game-over panel follows 0.3 seconds later, so the two do
  // not change places at the same instant.
  engine::tween::DelayedCall(Owner(), kReturnDelay, [] {
    GameOverPanel::Instance().Show(GameOverPanelType::OVER, -1);
    UIManager::Instance().game_over_bottom_panel->SetActive(true);
  });
}

}  // namespace duovex::screens
