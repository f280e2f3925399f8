/*
 * Shows a short message when a rewarded video fails: Show brings the message in, Explain picks its
 * text and icon, and a delayed call one second later runs Hide. The flag is_active_ spans the
 * whole run, from Show until Hide's callback clears it.
 */
#include "screens/panels/ad_fail_panel.h"

#include <utility>

#include "engine/motion/tween.h"
#include "screens/themes/theme_manager.h"

namespace duovex::screens {
namespace {

using contracts::AdFailType;

constexpr float kStaySeconds = 1;
constexpr float kBackgroundAlpha = 50 / 255.f;

}  // namespace

std::function<void(AdFailType)> AdFailPanel::Reporter() {
  return [](AdFailType type) {
    // The panel is looked up when the failure arrives, not when the callback is made; if none is
    // found, nothing is shown.
    if (AdFailPanel* panel = Find()) panel->Show(type);
  };
}

void AdFailPanel::Show(AdFailType type, Action on_complete) {
  if (is_active_ || container->ActiveSelf()) return;
  is_active_ = true;
  back_ground->color = ThemeManager::getPopupBgColor().WithAlpha(kBackgroundAlpha);
  PopupRoot::Show(*message_container, false, 0);
  Explain(type);
  engine::tween::DelayedCall(Owner(), kStaySeconds,
                             [this, on_complete = std::move(on_complete)] { Hide(on_complete); });
}

void AdFailPanel::Hide(Action on_complete) {
  PopupRoot::Hide(*message_container, false, 0, -1, [this, on_complete = std::move(on_complete)] {
    // The callback runs while is_active_ is still set, so a Show called from inside it is dropped.
    if (on_complete) on_complete();
    is_active_ = false;
  });
}

void AdFailPanel::Explain(AdFailType type) {
  switch (type) {
    case AdFailType::NoInternet:
      message->text = "No Internet";
      break;
    case AdFailType::AdNotLoaded:
      message->text = "Ads Unavailable";
      break;
    case AdFailType::AdSkipped:
      message->text = "Ads Skipped";
      break;
    default:
      return;
  }
  no_internet_icon->SetActive(type == AdFailType::NoInternet);
  video_unavailable_icon->SetActive(type != AdFailType::NoInternet);
}

}  // namespace duovex::screens
