#pragma once

#include <string>

#include "contracts/ads/ad_types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace duovex::screens {

// The button that pays stars for a rewarded video, on the main menu and at game over. Its
// references are null on the canvas without stars.
struct StarVideoOffer {
  // How one place that makes the offer is reported, and the counter that its stars fly to.
  struct Placement {
    contracts::RewardedSurfaces surface;
    std::string source_type;
    std::string analytics_type;
    engine::Image* counter_icon;
    engine::Text* counter_label;
  };

  // Shows the button when a video is ready; otherwise hides it and asks for one.
  void Refresh(contracts::RewardedSurfaces surface) const;

  // Plays the video, and pays or explains the failure.
  void Accept(const Placement& placement) const;

  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* text = nullptr;
  engine::Image* star_icon = nullptr;
};

}  // namespace duovex::screens
