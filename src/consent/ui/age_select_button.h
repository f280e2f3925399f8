#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace duovex::consent {

// One option of the age question. It is chosen by gaining the selection, not by a click.
class AgeSelectButton : public engine::Button {
 public:
  static constexpr char kTemplatePath[] = "AgeGateAgeButton";
  static constexpr engine::Vec2 kSize{408, 130};

  static void BuildTemplate(engine::Object& root);

  // The mark outlasts the selection, which moves on to Continue.
  void ShowAsChosen(bool chosen);

 protected:
  void Awake() override;
};

}  // namespace duovex::consent
