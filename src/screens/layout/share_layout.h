#pragma once

#include <string>

#include "platform/share/ishare_sheet.h"
#include "screens/share/share_panel.h"

namespace duovex::screens {

// Builds a share panel's parts below the panel's own object.
void BuildSharePanel(SharePanel& panel, std::string title, platform::IShareSheet& share_sheet);

}  // namespace duovex::screens
