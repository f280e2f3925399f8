#pragma once

#include "engine/ui/pointer_target.h"

namespace duovex::consent {

class CanvasAwareComponent;

// On a label inside a consent dialog: turns a tap on a link into a request to the controller.
class TextClickHandler : public engine::PointerTarget {
 public:
  void OnPointerClick() override;

 private:
  CanvasAwareComponent* FindDialog() const;
};

}  // namespace duovex::consent
