#include "ads/engine/debug/screens/ombrix_ui_banner_manager.h"

#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/display.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::ads::engine::debug {
namespace {

using support::Format;
using enum AdEventType;
using enum Channel;

constexpr double kOrientationCheckSeconds = 0.1;

constexpr AdReport kReports[] = {
    {AdClicked, "HandleAdClicked", "Ad clicked."},
    {AdDisplayed, "HandleOnAdDisplayed", "Ad displayed.", kAutomation},
    {AdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display.", kAutomation},
    {AdFailedMemoryThreshold, "HandleAdFailedMemoryThreshold",
     "Ad failed to display: low memory at '{1}'"},
};

struct BannerChoice {
  BannerPosition position = BannerPosition::Bottom;
};

}  // namespace

void OmbrixUIBannerManager::SetBannerPosition(BannerPosition position) {
  ui::Singleton<BannerChoice>().position = position;
}

void OmbrixUIBannerManager::OnAttached() {
  BuildHeader("Banner", {Action::Create, Action::Show, Action::Hide, Action::Dispose});
  // Ends above a banner in the middle of the screen.
  ui::Object& card = AddCard(Owner(), "Measures", Row(kContentTop - 10, 205));
  const auto add = [&card](const char* name, float column, float line, float width = 440) {
    const ui::Vec2 corner{kMargin + 480 * column, -12 - 60 * line};
    return &ui::AddText(card, name, ui::At(ui::kTopLeft, corner, {width, 60}), "",
                        {.size = 40, .align = ui::Align::Left});
  };
  add("DeviceName", 0, 0, 920)->text =
      Format("Device Name: <{0}>", support::ToLower(ui::Device::Model()));
  screen_width_label_ = add("ScreenWidth", 0, 1);
  screen_height_label_ = add("ScreenHeight", 1, 1);
  banner_width_label_ = add("BannerWidth", 0, 2);
  banner_height_label_ = add("BannerHeight", 1, 2);
}

void OmbrixUIBannerManager::Subscribe() { ReportEvents(AdKind::BannerAd, kReports); }

void OmbrixUIBannerManager::Create() {
  const bool exists = Facade().IsBannerAdExists(SlotName());
  ui::Console::Log(exists ? "banner exists, disposing" : "banner doesn't exists");
  Dispose();
  Facade().CreateBannerAd(SlotName());
  PlaceBanner();
  ui::StartRoutine(*this, MonitorOrientation());
  buttons_.EnableOnly({Action::Show});
}

void OmbrixUIBannerManager::Show() {
  if (!Facade().IsBannerAdExists(SlotName())) return;
  Facade().ShowBannerAd(SlotName());
  buttons_.EnableOnly({Action::Hide, Action::Dispose});
}

void OmbrixUIBannerManager::Hide() {
  if (!Facade().IsBannerAdExists(SlotName())) return;
  Facade().HideBannerAd(SlotName());
  buttons_.EnableOnly({Action::Show, Action::Dispose});
}

void OmbrixUIBannerManager::Dispose() {
  ui::StopAllRoutines(*this);
  if (!Facade().IsBannerAdExists(SlotName())) return;
  Facade().DestroyBannerAd(SlotName());
  buttons_.EnableOnly({Action::Create});
}

void OmbrixUIBannerManager::PlaceBanner() {
  BannerRectangle frame(ui::Singleton<BannerChoice>().position, Display::Current().Facts());
  frame.CalculateDimensions(Commons::UseSafeAreaForBanners());
  ui::Console::Log(frame.ToString());
  screen_width_label_->text = Format("Screen Width: {0}", frame.ScreenWidthInPoints());
  screen_height_label_->text = Format("Screen Height: {0}", frame.ScreenHeightInPoints());
  banner_width_label_->text = Format("Banner Width: {0}", frame.Width());
  banner_height_label_->text = Format("Banner Height: {0}", frame.Height());
  Facade().SetBannerPosition(SlotName(), &frame);
}

ui::Routine OmbrixUIBannerManager::MonitorOrientation() {
  bool landscape = Display::Current().IsLandscape();
  while (true) {
    co_await ui::Seconds(kOrientationCheckSeconds);
    if (landscape == Display::Current().IsLandscape()) continue;
    PlaceBanner();
    landscape = !landscape;
  }
}

}  // namespace duovex::ads::engine::debug
