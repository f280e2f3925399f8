/*
 * Lets the consent tests read the screen as the player sees it and tap links by id, going through
 * the scene and not through the dialogs' own state.
 */
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tests/support/engine_harness.h"

namespace duovex::consent {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogType.
inline void PrintTo(DialogType type, std::ostream* out) { *out << support::EnumName(type); }

// The dialog that the player sees.
inline DialogType Shown() {
  const auto* dialogs = engine::Scene::FindComponent<ComplianceDialogController>();
  return dialogs ? dialogs->CurrentDialogType() : DialogType::None;
}

inline std::string TextOf(const test::EngineHarness& harness, std::string_view path) {
  return harness.Get(path).GetInChildren<engine::Text>()->text;
}

// Takes the first live label that holds the link, and throws if none does, so the test stops at
// the tap itself.
inline void TapLink(test::EngineHarness& harness, const std::string& id) {
  for (auto* label : harness.Get("ComplianceCanvas").GetAllInChildren<engine::Text>()) {
    if (!label->IsLive()) continue;
    if (const auto point = label->LinkPosition(id)) return harness.Tap(*point);
  }
  throw std::runtime_error("No link " + id + " is showing.");
}

}  // namespace duovex::consent
