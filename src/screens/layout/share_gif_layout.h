/*
 * Declares the builder of the replay's share panel, whose share sheet must outlive it.
 */
#pragma once

#include "engine/scene/object.h"
#include "platform/share/ishare_sheet.h"
#include "screens/share/share_gif_panel.h"

namespace duovex::screens {

ShareGifPanel& BuildShareGifPanel(engine::Object& canvas, platform::IShareSheet& share_sheet);

}  // namespace duovex::screens
