#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "screens/debug/debug_options.h"

namespace duovex::screens {

// A list of the debug options over the game. F1 opens it, and the back key or its button closes it.
class DebugPanel : public engine::Component {
 public:
  // Adds the panel to the scene, if the setting "debug.optionsPanel" allows it.
  static void Install();

 protected:
  void Update() override;

 private:
  void BuildSheet();

  DebugOptions options_;
  // Built when it is first opened.
  engine::Object* sheet_ = nullptr;
};

}  // namespace duovex::screens
