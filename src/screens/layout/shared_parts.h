#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/panels/star_video_offer.h"

// Parts that more than one panel has.
namespace duovex::screens {

StarVideoOffer AddStarVideoOffer(engine::Object& parent, engine::Vec2 center);

// A cross that takes the place of a sound icon's waves while it is active.
engine::Image& AddMuteMark(engine::Image& sound_icon);

// An inactive strip along the bottom of the screen, and on it the button to hold for a look at the
// board. The strip is the button's parent.
engine::Button& AddPeekStrip(engine::Object& parent, std::string name);

}  // namespace duovex::screens
