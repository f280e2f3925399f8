#pragma once

#include "engine/ui/selectable.h"

namespace duovex::engine {

class Image;
class Text;

class Button : public Selectable {
 public:
  void OnPointerClick() override;

  // The image on the button's own object, and the first label below it. Each throws if missing.
  Image& Background() const;
  Text& Label() const;

  support::Signal<> on_click;
};

}  // namespace duovex::engine
