#pragma once

#include "engine/ui/selectable.h"

namespace duovex::engine {

// An on/off control that shows `mark` while it is on.
class Toggle : public Selectable {
 public:
  explicit Toggle(Object& mark);

  bool IsOn() const { return on_; }
  // Does not raise on_changed.
  void SetOn(bool on);

  void OnPointerClick() override;

  support::Signal<bool> on_changed;

 private:
  Handle<Object> mark_;
  bool on_ = false;
};

}  // namespace duovex::engine
