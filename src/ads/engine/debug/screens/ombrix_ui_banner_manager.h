#pragma once

#include "ads/engine/ads/banner_rectangle.h"
#include "ads/engine/debug/screens/single_slot_screen.h"
#include "engine/motion/routine.h"

namespace duovex::ads::engine::debug {

// The banner's test screen, which also shows the measures behind the banner's frame.
class OmbrixUIBannerManager : public SingleSlotScreen {
 public:
  OmbrixUIBannerManager() : SingleSlotScreen("OmbrixUIBannerManager") {}

  // Counts from the next time a banner is placed.
  static void SetBannerPosition(BannerPosition position);

  void Create() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  void OnAttached() override;
  void Subscribe() override;
  void PlaceBanner();
  ui::Routine MonitorOrientation();

  ui::Text* screen_width_label_ = nullptr;
  ui::Text* screen_height_label_ = nullptr;
  ui::Text* banner_width_label_ = nullptr;
  ui::Text* banner_height_label_ = nullptr;
};

}  // namespace duovex::ads::engine::debug
