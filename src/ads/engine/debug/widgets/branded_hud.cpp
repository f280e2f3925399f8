#include "ads/engine/debug/widgets/branded_hud.h"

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
  if (url) ui::StartRoutine(*this, Download(*url));
}

void BrandedHud::Dismiss() {
  ui::StopAllRoutines(*this);
  panel_->SetActive(false);
}

ui::Routine BrandedHud::Download(std::string url) {
  ui::HttpCall call(ui::HttpRequest{.url = url, .largest_body = ui::Http::kLargestPicture});
  const ui::Wait finished = call.Finished();
  co_await finished;

  const ui::HttpResponse& response = call.Response();
  if (EngineWebRequestHelper::IsConnectionError(&response) ||
      EngineWebRequestHelper::IsProtocolError(&response)) {
    const std::string message =
        support::Format("Retrieve Image URL {0}. Error: {1}", url, response.error);
    ui::Console::Log(message);
    Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
  } else if (auto bitmap = ui::Bitmap::Decode(response.body)) {
    image_->sprite = ui::Sprite::FromBitmap(std::move(*bitmap));
    panel_->SetActive(true);
  }
}

}  // namespace duovex::ads::engine::debug
