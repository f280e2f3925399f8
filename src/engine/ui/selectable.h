#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"

namespace duovex::engine {

// The base of the controls. A press selects one and deselects the last. Everything drawn on and
// below its object is multiplied by the tint of its state.
class Selectable : public PointerTarget {
 public:
  struct Tints {
    Color normal = kWhite;
    Color hovered{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.84f, 0.84f, 0.84f, 1};
    // Without these two, those states look normal.
    std::optional<Color> selected;
    std::optional<Color> disabled;
  };

  // The selected control, if any. Select(nullptr) deselects.
  static Selectable* Selected();
  static void Select(Selectable* control);
  bool IsSelected() const { return Selected() == this; }

  // `interactable`, and not switched off by a canvas group.
  bool IsInteractable() const;
  Color CurrentTint() const;

  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  void OnPointerDown() override { pressed_ = true; }
  void OnPointerUp() override { pressed_ = false; }

  // The keyboard, while selected.
  virtual void OnText(const std::string& /*text*/) {}
  virtual void OnKey(Key /*key*/) {}

  bool interactable = true;
  Tints tints;
  // Off, the tint reaches only what is drawn on the control's own object.
  bool tint_children = true;
  support::Signal<> on_select;
  support::Signal<> on_deselect;

 protected:
  void OnDisable() override;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace duovex::engine
