#pragma once

#include "engine/scene/object.h"
#include "screens/remote/promo_manager.h"

namespace duovex::screens {

// Adds the promotion's popup to the canvas, and its button to the main menu's bottom left corner.
PromoManager& BuildPromo(engine::Object& canvas, engine::Object& main_menu);

}  // namespace duovex::screens
