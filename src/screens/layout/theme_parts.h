#pragma once

#include "engine/scene/object.h"
#include "platform/share/ishare_sheet.h"

// The parts of the canvas that deal with themes, the remote configuration and the GIF.
namespace duovex::screens {

// The components without a face: they apply and switch themes, and act on the remote configuration.
void BuildThemeManagers(engine::Object& canvas);

// Returns the browser's container, which is the part that slides.
engine::Object& BuildThemeBrowser(engine::Object& popups);

// The promotion's popup, and its button in the bottom right corner.
void BuildPromo(engine::Object& popups);

void BuildShareGifPanel(engine::Object& popups, platform::IShareSheet& share_sheet);

// What a frame of the replay GIF shows besides the board.
void BuildGifCanvas(engine::Object& root);

}  // namespace duovex::screens
