#pragma once

#include "engine/scene/object.h"
#include "screens/themes/theme_browser.h"

namespace duovex::screens {

// Adds the browser, with a tile for every theme. Its `container` is the part that slides.
ThemeBrowser& BuildThemeBrowser(engine::Object& canvas);

}  // namespace duovex::screens
