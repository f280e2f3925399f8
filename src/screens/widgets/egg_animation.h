#pragma once

#include "engine/scene/component.h"

namespace duovex::screens {

// Makes its object wobble now and then, for as long as it is active.
class EggAnimation : public engine::Component {
 protected:
  void OnEnable() override { Wobble(); }
  void OnDisable() override;

 private:
  void Wobble();
};

}  // namespace duovex::screens
