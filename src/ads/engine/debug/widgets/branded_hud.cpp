#include "ads/engine/debug/widgets/branded_hud.h"

#include <optional>
#include <utility>

#include "ads/engine/debug/commons.h"
#include "ads/engine/engine_web_request_helper.h"
#include "engine/core/console.h"
#include "engine/io/http.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {

BrandedHud& BrandedHud::Add(ui::Object& parent, const ui::Placement& placement) {
  return ui::AddNode(parent, "Offer", placement).Add<BrandedHud>();
}

void BrandedHud::OnAttached() {
  panel_ = &ui::AddNode(Owner(), "BrandedHud");
  const ui::Vec2 size = panel_->Size() - ui::Vec2{kControlHeight + 16, 0};
  image_ = &ui::AddIcon(*panel_, "Image", ui::At(ui::kBottomLeft, {}, size), {});
  AddIconButton(*panel_, "DismissHudButton",
                ui::At(ui::kTopRight, {}, {kControlHeight, kControlHeight}), "close",
                ui::palette::kMutedInk)
      .on_click.connect([this] { Dismiss(); });
  panel_->SetActive(false);
}

void BrandedHud::ShowOffer(const Text& url) {
  if (!url) return;
  ui::Http::Abort(download_);
  const auto show = [this, url = *url](std::optional<ui::Bitmap> picture,
                                       const std::string& error) {
    download_ = 0;
    if (picture) {
      image_->sprite = ui::Sprite::FromBitmap(std::move(*picture));
      panel_->SetActive(true);
    } else if (!error.starts_with(ui::Http::kNotAPicture)) {
      const std::string message = support::Format("Retrieve Image URL {0}. Error: {1}", url, error);
      ui::Console::Log(message);
      Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
    }
  };
  download_ = ui::Http::DownloadPicture(*url, kOfferImageLimits, Guard(show));
}

void BrandedHud::Dismiss() {
  ui::Http::Abort(std::exchange(download_, 0));
  panel_->SetActive(false);
}

}  // namespace duovex::ads::engine::debug
