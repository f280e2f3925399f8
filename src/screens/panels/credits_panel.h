/*
 * Declares the credits component, whose four widget pointers start as null and must be set before
 * Start runs.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/lifetime.h"

namespace duovex::screens {

// The credits, which roll up a black screen once.
class CreditsPanel : public engine::Component {
 public:
  void show();
  void onClose();

  engine::Object* container = nullptr;
  engine::Image* background = nullptr;
  engine::Button* close_button = nullptr;
  engine::Text* label = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Covers the delayed hide at the end of the fade-out; show renews it.
  support::Lifetime pending_hide_;
};

}  // namespace duovex::screens
