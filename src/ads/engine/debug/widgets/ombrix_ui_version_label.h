/*
 * On waking, joins the plugin's and the engine's versions into one line, logs it and shows it in a
 * Text.
 */
#pragma once

#include "ads/engine/ads_runner.h"
#include "ads/engine/debug/widgets/page.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {

// Writes the versions into the label on its object.
class OmbrixUIVersionLabel : public ui::Component {
 protected:
  void Awake() override {
    const std::string versions = support::Format("Ombrix {0} Built with Engine {1}",
                                                 AdsRunner::kPluginVersion, ui::Runtime::Version());
    ui::Console::Log(versions);
    // The Text is looked up on this component's own object, so both must sit on the same one.
    ui::Handle(Owner().Get<ui::Text>())->text = versions;
  }
};

}  // namespace duovex::ads::engine::debug
