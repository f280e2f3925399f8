/*
 * Acts out banner and full-screen ads, with ConfiguredOutcome choosing how a load or a show ends
 * and Send reporting it. A full-screen ad passes from Precache, which takes an impression id,
 * through Show, which spends it, to Present and, once the card closes, Dismiss. Callbacks go
 * through lifetime_, so they stop when the ad is destroyed, and impressions and credits go to the
 * shared server_.
 */
#include "platform/ad_sdk/placeholder_ads.h"

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/palette.h"
#include "engine/ui/widgets.h"

namespace duovex::platform::ad_sdk {
namespace {

constexpr int kBannerSortOrder = 400;
constexpr const char* kMemoryStage = "show";

}  // namespace

void PlaceholderAd::Send(std::string_view event, std::vector<std::string> fields) const {
  // The id goes first and tells the receiver which ad is speaking: a banner with id 7 sends
  // OnBannerAdDisplayed with the single field 7.
  fields.insert(fields.begin(), std::to_string(id));
  SendMessage("On" + support::EnumName(format_) + std::string(event), fields);
}

void PlaceholderBanner::SetFrame(int x, int y, int width, int height) {
  corner_ = {static_cast<float>(x), static_cast<float>(y)};
  size_ = {static_cast<float>(width), static_cast<float>(height)};
  if (view_) PlaceView();
}

void PlaceholderBanner::Show() {
  // A banner already on screen is left alone, so a repeated Show sends no message and counts no
  // impression.
  if (lifetime_.Ended() || view_) return;
  switch (ConfiguredOutcome(Format())) {
    case AdOutcome::fill:
      BuildView();
      Send("Displayed");
      return server_.TrackImpression(Format(), Slot(), server_.NewImpressionId());
    case AdOutcome::lowMemory:
      return Send("FailedMemoryThreshold", {kMemoryStage});
    default:
      return Send("FailedToDisplay");
  }
}

void PlaceholderBanner::Hide() {
  if (view_) view_->Destroy();
}

void PlaceholderBanner::Destroy() {
  Hide();
  lifetime_.End();
}

void PlaceholderBanner::BuildView() {
  using namespace engine;
  view_ = Build("PlaceholderBanner", nullptr, [&](Object& root) {
    root.Add<Canvas>(kBannerSortOrder);
    Object& frame = AddNode(root, "Frame");
    Button& face = AddButton(frame, "Creative", Stretched({0, 10}), palette::kField, 24);
    face.on_click.connect(lifetime_.Guard([this] { Send("Clicked"); }));
    AddText(face.Owner(), "Title", Stretched({30, 10}), "Placeholder banner ad",
            {.size = 44, .bold = true}, palette::kMutedInk);
  });
  PlaceView();
}

void PlaceholderBanner::PlaceView() {
  // Frames count y downwards but the canvas counts it upwards, hence the minus: SetFrame(60, 200,
  // 960, 150) puts the corner at (60, -200).
  engine::Place(*view_->Find("Frame"),
                engine::At(engine::kTopLeft, {corner_.x, -corner_.y}, size_));
}

void PlaceholderFullScreenAd::Precache() {
  if (lifetime_.Ended() || !loaded_impression_id_.empty()) return;
  // Of the configured outcomes only noFill stops a load; the others take effect in Show or
  // Dismiss.
  if (!engine::Device::IsNetworkReachable() || ConfiguredOutcome(Format()) == AdOutcome::noFill) {
    return Send("FailedToLoad");
  }
  loaded_impression_id_ = server_.NewImpressionId();
  // The ad becomes available only when this posted step runs, so a Show straight after Precache is
  // still refused. The id set above already makes a second Precache do nothing.
  engine::Runtime::Post(lifetime_.Guard([this] { available_ = !loaded_impression_id_.empty(); }));
  Send("Loaded", IsRewarded() ? std::vector{loaded_impression_id_} : std::vector<std::string>());
}

bool PlaceholderFullScreenAd::IsAvailable() const {
  return available_ && engine::Device::IsNetworkReachable();
}

void PlaceholderFullScreenAd::Show(const std::optional<std::string>& surface) {
  if (lifetime_.Ended()) return;
  // The outcome is read once and travels with this showing, so a setting changed while the card is
  // open does not alter the credit decided in Dismiss.
  Showing showing{.surface = surface.value_or(""), .outcome = ConfiguredOutcome(Format())};
  if (!IsAvailable()) {
    return IsRewarded() ? Send("FailedToDisplay", Fields(showing)) : Send("Skipped");
  }
  available_ = false;
  // From here the ad is spent, even if it then fails to display, and the emptied id lets the next
  // Precache load. An ad refused above because the device is offline keeps its id.
  showing.impression_id = std::exchange(loaded_impression_id_, "");
  if (showing.outcome == AdOutcome::lowMemory) {
    std::vector<std::string> fields = {kMemoryStage};
    if (Format() != AdFormat::PrestitialAd) fields.push_back(showing.surface);
    Send("FailedMemoryThreshold", fields);
  } else if (showing.outcome == AdOutcome::failToDisplay ||
             engine::Scene::FindComponent<PlaceholderCard>()) {
    Send("FailedToDisplay", Fields(showing));
  } else {
    Present(showing);
  }
}

void PlaceholderFullScreenAd::Destroy() {
  // An ad that is taken off the screen earns nothing.
  lifetime_.End();
  available_ = false;
  // Close emits on_closed at once, with true if the video has run out. The lifetime must have
  // ended by then, or Dismiss would grant the credit.
  if (card_) card_->Close();
}

std::vector<std::string> PlaceholderFullScreenAd::Fields(const Showing& showing) const {
  if (IsRewarded()) return {showing.surface, showing.impression_id};
  if (Format() == AdFormat::InterstitialAd) return {showing.surface};
  return {};
}

void PlaceholderFullScreenAd::Present(const Showing& showing) {
  card_ = PlaceholderCard::Open(IsRewarded() ? kVideoSeconds : 0);
  card_->on_clicked.connect(lifetime_.Guard([this, showing] { Send("Clicked", Fields(showing)); }));
  card_->on_closed.connect(
      lifetime_.Guard([this, showing](bool watched) { Dismiss(showing, watched); }));
  Send("Displayed", Fields(showing));
  server_.TrackImpression(Format(), Slot(), showing.impression_id);
}

void PlaceholderFullScreenAd::Dismiss(const Showing& showing, bool watched) {
  std::vector<std::string> fields = Fields(showing);
  if (IsRewarded()) {
    // A watched video sends 0 under noCredit. Under failValidation it still sends 1, and only the
    // last argument of GrantCredit turns false.
    const bool credit = watched && showing.outcome != AdOutcome::noCredit;
    if (credit) {
      server_.GrantCredit(showing.impression_id, Slot(), showing.surface,
                          showing.outcome != AdOutcome::failValidation);
    }
    fields.insert(fields.begin(), credit ? "1" : "0");
  }
  Send("Dismissed", fields);
}

}  // namespace duovex::platform::ad_sdk
