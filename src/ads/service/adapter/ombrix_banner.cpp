/*
 * Drives banners by slot through the ad engine's facade and passes their events on in the
 * service's own types. Showing creates the ad if needed, places it, and only then makes it
 * visible. One remembered position serves all slots. Events travel from the facade through On to
 * the handlers set up in Connect, which log them, emit them and track impressions and clicks.
 */
#include <functional>
#include <optional>

#include "ads/service/adapter/ombrix_link.h"
#include "ads/service/adapter/ombrix_parts.h"

namespace duovex::ads::service {
namespace {

using contracts::BannerPosition;
using engine::AdEventType;

std::optional<engine::BannerPosition> ToEngine(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter:
      return engine::BannerPosition::Top;
    case BannerPosition::Centered:
      return engine::BannerPosition::Middle;
    case BannerPosition::BottomCenter:
      return engine::BannerPosition::Bottom;
  }
  // Reached only by a value outside the three named positions, such as one cast from a number.
  return std::nullopt;
}

class OmbrixBanner : public OmbrixPart<IAdvertisingInternalBannerAd> {
 public:
  OmbrixBanner(OmbrixLink& link, const engine::ScreenFacts& screen)
      : OmbrixPart(link, "Banner Ad"), screen_(screen) {}

  AdEventSet<AdType::BannerAd>& Events() override { return events_; }

  void SetPosition(const std::string& ad_slot, BannerPosition position,
                   bool use_safe_area_only) override {
    const auto engine_position = ToEngine(position);
    // Returns before anything is stored, so an unknown position leaves the remembered one in
    // force.
    if (!engine_position)
      return link_.logger.Error("Unhandled Banner Position Type: {0}", position);
    // Stored before the existence check below, so a position set while the slot has no banner is
    // used when Show creates one.
    position_ = position;
    engine::BannerRectangle frame(*engine_position, screen_);
    frame.CalculateDimensions(use_safe_area_only);
    link_.logger.Debug("Setting Banner Position & Size X={0}, Y={1}, Width={2}, Height={3}",
                       frame.X(), frame.Y(), frame.Width(), frame.Height());
    // Without this check the frame would be sent for a slot that has no banner; the remembered
    // position is enough until then.
    if (Exists(ad_slot)) Facade().SetBannerPosition(ad_slot, &frame);
  }

  void Show(const std::string& ad_slot) override {
    LogCall("Showing", ad_slot);
    // Must come before SetPosition, which places only a banner that exists.
    Facade().CreateBannerAdIfNotExists(ad_slot);
    // The configured default serves until a position has been set. SetPosition then remembers that
    // default as well, so later shows do not read the configuration again.
    SetPosition(ad_slot, position_ ? *position_ : link_.context.GetConfigDefaultBannerPosition(),
                true);
    Facade().ShowBannerAd(ad_slot);
  }

  void Hide(const std::string& ad_slot) override {
    LogCall("Hiding", ad_slot);
    Facade().HideBannerAd(ad_slot);
  }

  void Destroy(const std::string& ad_slot) override {
    LogCall("Destroying", ad_slot);
    Facade().DestroyBannerAd(ad_slot);
  }

  bool Exists(const std::string& ad_slot) override { return Facade().IsBannerAdExists(ad_slot); }

 private:
  void Connect() override {
    On(AdEventType::AdDisplayed, [this](const auto&) {
      link_.logger.Debug("OnBannerAdDisplayed()");
      events_.displayed.emit(contracts::BannerAdEventArgs());
      // Tracked after the emit, so listeners hear of the display first. A display failure, below,
      // is emitted but not tracked.
      link_.Track(&AdUtility::TrackAdImpression, AdType::BannerAd);
    });
    On(AdEventType::AdFailedToDisplay, [this](const auto&) {
      link_.logger.Debug("OnBannerAdFailedToDisplay()");
      events_.failed_to_display.emit(contracts::BannerAdFailedToDisplayEventArgs());
    });
    On(AdEventType::AdClicked, [this](const auto&) {
      link_.logger.Debug("HandleBannerAdClicked()");
      events_.clicked.emit(contracts::BannerAdEventArgs());
      link_.Track(&AdUtility::TrackAdClick, AdType::BannerAd);
    });
    On(AdEventType::AdFailedMemoryThreshold, [this](const engine::AdEventArgs& args) {
      link_.logger.Debug("OnBannerAdFailedMemoryThreshold(Stage={0})", args.stage);
      // The memory stage is the only detail of a banner event that is passed on; the other three
      // are emitted with default arguments.
      events_.failed_memory_threshold.emit({{}, args.stage});
    });
  }

  // Drops the facade's first argument, so handlers get just the event's arguments. The connection
  // is kept in connections_, because the handlers capture this and must not outlive the banner
  // part.
  void On(AdEventType type, std::function<void(const engine::AdEventArgs&)> bridge) {
    connections_ +=
        Facade().On(engine::AdKind::BannerAd, type).connect([bridge](auto&, const auto& args) {
          bridge(args);
        });
  }

  engine::ScreenFacts screen_;
  // Empty until SetPosition accepts a position, either from a caller or from the default that Show
  // supplies.
  std::optional<BannerPosition> position_;
  AdEventSet<AdType::BannerAd> events_;
};

}  // namespace

std::unique_ptr<IAdvertisingInternalBannerAd> MakeOmbrixBanner(OmbrixLink& link,
                                                               const engine::ScreenFacts& screen) {
  return std::make_unique<OmbrixBanner>(link, screen);
}

}  // namespace duovex::ads::service
