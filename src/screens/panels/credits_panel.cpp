/*
 * Rolls the credits text up over a background that fades to black. The label starts below the
 * screen in show, moves in Update while the container is active, and goes away with the container
 * once the fade-out of onClose ends.
 */
#include "screens/panels/credits_panel.h"

#include "contracts/services/game_services.h"
#include "contracts/services/ilocalization.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"

namespace duovex::screens {
namespace {

constexpr int kHeight = engine::Screen::kHeight;
// For a height of 1000 this gives -(500 + 70) = -570.
constexpr float kStartY = -(kHeight / 2 + 0.07f * kHeight);
constexpr float kRisePerSecond = 0.1f * kHeight;
constexpr float kFadeSeconds = 0.35f;

}  // namespace

void CreditsPanel::Start() {
  close_button->on_click.connect([this] { onClose(); });
  // The back key closes them too, as it does every screen with a close button.
  container->Add<engine::InputBlocker>().on_back.connect([this] { onClose(); });
  label->text = contracts::GameServices::GetLocalization().GetString(contracts::Dict::CREDITS_TEXT);
}

void CreditsPanel::show() {
  // Disowns a fade-out still running from an earlier onClose, which would otherwise deactivate the
  // container just reopened.
  pending_hide_.Renew();
  label->Owner().SetLocalPosition({0, kStartY});
  background->color = engine::kTransparent;
  engine::tween::Tint(background->Owner(), engine::kBlack, kFadeSeconds);
  container->SetActive(true);
}

void CreditsPanel::Update() {
  if (!container->ActiveSelf()) return;
  engine::Object& text = label->Owner();
  // Scaling by the frame time keeps the speed the same at any frame rate.
  text.SetLocalPosition(text.LocalPosition() +
                        engine::Vec2{0, engine::Time::DeltaTime() * kRisePerSecond});
}

void CreditsPanel::onClose() {
  engine::tween::Tint(background->Owner(), engine::kTransparent, kFadeSeconds)
      .OnComplete(pending_hide_.Guard([this] { container->SetActive(false); }));
}

}  // namespace duovex::screens
