#pragma once

#include <string>

#include "ads/engine/debug/widgets/page.h"
#include "ads/engine/utils.h"
#include "engine/io/http.h"

namespace duovex::ads::engine::debug {

// A loaded ad's offer image, with a button at its right that dismisses it.
class BrandedHud : public ui::Component {
 public:
  static BrandedHud& Add(ui::Object& parent, const ui::Placement& placement);

  // Downloads the image and then shows it. A failure is a toast; no address, nothing.
  void ShowOffer(const Text& url);
  // Also gives up a download, whose image would outlive its ad.
  void Dismiss();

 protected:
  void OnAttached() override;

 private:
  ui::Object* panel_ = nullptr;
  ui::Image* image_ = nullptr;
  ui::HttpRequestId download_ = 0;
};

}  // namespace duovex::ads::engine::debug
