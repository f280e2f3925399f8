#pragma once

#include <optional>
#include <vector>

#include "ads/engine/bridge/ad_impression_details.h"
#include "ads/engine/debug/widgets/page.h"

namespace duovex::ads::engine::debug {

// Shows what the native SDK knows of the last ad that it served.
class OmbrixUIImpressionDetailsManager : public ui::Component {
 public:
  void OnGetLastBannerImpressionDetailsButtonPressed();
  void OnGetLastFullScreenImpressionDetailsButtonPressed();

 private:
  void OnAttached() override;
  void OnEnable() override { Fill(std::nullopt); }
  void Fill(const std::optional<AdImpressionDetails>& details);

  std::vector<ui::InputField*> fields_;
};

}  // namespace duovex::ads::engine::debug
