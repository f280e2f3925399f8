/*
 * Draws a switch on a button and flips it on each click. State changes go through SetChecked,
 * which redraws the switch and then raises on_toggle.
 */
#include "consent/ui/switch_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace duovex::consent {
namespace {

// The 44-wide knob sits 8 inside the 60-wide handle. It covers 6 to 50 of the 104-wide track when
// off and 54 to 98 when on, a margin of 6 at either end.
constexpr float kHandleOffX = -2;
constexpr float kHandleOnX = 46;

}  // namespace

SwitchButton& SwitchButton::AddTo(engine::Object& button, bool initially_checked) {
  using namespace engine;
  Object& track = AddNode(button, "Track", At(kRight, {-36, 0}, {104, 56}));
  track.SetUniformScale(1.5f);
  Image& off = AddShape(track, "BackgroundOff", Stretched(), palette::kMutedInk, 28);
  Image& on = AddShape(track, "BackgroundOn", Stretched(), palette::kPositive, 28);
  Object& handle = AddNode(track, "Handle", At(kLeft, {}, {60, 60}));
  AddShape(handle, "Knob", Centered({44, 44}), kWhite, 22);
  return button.Add<SwitchButton>(off.Owner(), on.Owner(), handle, initially_checked);
}

SwitchButton::SwitchButton(engine::Object& background_off, engine::Object& background_on,
                           engine::Object& handle, bool initially_checked)
    : background_off_(background_off),
      background_on_(background_on),
      handle_(handle),
      initially_checked_(initially_checked) {
  Show();
}

void SwitchButton::Awake() {
  // The constructor drew the switch as off, so one that starts on changes here and raises
  // on_toggle as well.
  if (initially_checked_) SetChecked(true);
  Owner().Get<engine::Button>()->on_click.connect(Guard([this] { SetChecked(!checked_); }));
}

void SwitchButton::SetChecked(bool checked) {
  // Lets a listener set the same value again without raising the event once more.
  if (checked == checked_) return;
  checked_ = checked;
  Show();
  on_toggle.emit(checked);
}

void SwitchButton::Show() {
  handle_.SetAnchoredPosition({checked_ ? kHandleOnX : kHandleOffX, handle_.AnchoredPosition().y});
  background_on_.SetActive(checked_);
  background_off_.SetActive(!checked_);
}

}  // namespace duovex::consent
