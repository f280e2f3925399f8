#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::engine {

// A component that hears the pointer on its object or on anything below it. Presses go to the
// nearest object with one; enter and exit go to all above the thing hit, during a drag too.
class PointerTarget : public Component {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  // A press and release on the same object, with no drag between.
  virtual void OnPointerClick() {}

  // The nearest target that scrolls takes over a press that starts to move, and gets the wheel.
  virtual bool Scrolls() const { return false; }
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}
};

// The pointer's events as signals.
class PointerEvents : public PointerTarget {
 public:
  void OnPointerEnter() override { on_enter.emit(); }
  void OnPointerExit() override { on_exit.emit(); }
  void OnPointerDown() override { on_down.emit(); }
  void OnPointerUp() override { on_up.emit(); }
  void OnPointerClick() override { on_click.emit(); }

  support::Signal<> on_enter;
  support::Signal<> on_exit;
  support::Signal<> on_down;
  support::Signal<> on_up;
  support::Signal<> on_click;
};

// The topmost UI object that would catch the pointer at a screen point.
Object* HitTestUi(Vec2 screen_point);

}  // namespace duovex::engine
