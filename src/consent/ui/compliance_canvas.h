#pragma once

namespace duovex::consent {

inline constexpr char kComplianceCanvasPath[] = "ComplianceCanvas";

// Registers the consent canvas and the age button as templates. Without them the consent service
// can ask nothing, and start-up goes on unasked.
void RegisterComplianceTemplates();

}  // namespace duovex::consent
