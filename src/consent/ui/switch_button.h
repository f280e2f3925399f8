#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/signal.h"

namespace duovex::consent {

// Makes the button on its object an on/off switch.
class SwitchButton : public engine::Component {
 public:
  // Draws the switch at the right end of the button and adds the component.
  static SwitchButton& AddTo(engine::Object& button, bool initially_checked = false);

  SwitchButton(engine::Object& background_off, engine::Object& background_on,
               engine::Object& handle, bool initially_checked);

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);

  // Raised on every change, by a click or by code.
  support::Signal<bool> on_toggle;

 protected:
  void Awake() override;

 private:
  void Show();

  engine::Object& background_off_;
  engine::Object& background_on_;
  engine::Object& handle_;
  bool initially_checked_;
  bool checked_ = false;
};

}  // namespace duovex::consent
