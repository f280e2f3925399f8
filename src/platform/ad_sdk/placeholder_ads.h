#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "platform/ad_sdk/ad_server.h"
#include "platform/ad_sdk/config_objects.h"
#include "platform/ad_sdk/placeholder_card.h"
#include "support/lifetime.h"

// The stand-in's ads. Each lasts until it is told to Destroy, and ignores calls after that.
namespace duovex::platform::ad_sdk {

class PlaceholderAd : public SdkObject {
 public:
  AdFormat Format() const { return format_; }
  const std::string& Slot() const { return slot_; }

 protected:
  PlaceholderAd(AdServer& server, AdFormat format, std::string slot)
      : server_(server), format_(format), slot_(std::move(slot)) {}

  // Sends "On<format><event>" with the ad's id and these fields.
  void Send(std::string_view event, std::vector<std::string> fields = {}) const;

  AdServer& server_;
  support::Lifetime lifetime_;

 private:
  AdFormat format_;
  std::string slot_;
};

class PlaceholderBanner : public PlaceholderAd {
 public:
  PlaceholderBanner(AdServer& server, std::string slot)
      : PlaceholderAd(server, AdFormat::BannerAd, std::move(slot)) {}

  // In screen pixels from the top left corner.
  void SetFrame(int x, int y, int width, int height);
  void Show();
  void Hide();
  void Destroy();

 private:
  void BuildView();
  void PlaceView();

  engine::Vec2 corner_{60, 0};
  engine::Vec2 size_{960, 150};
  engine::Handle<engine::Object> view_;
};

// A precache ends in loaded or failed, unless the ad is loaded already: then it does nothing. Each
// show of an available ad ends in one message: dismissed, failed to display, or refused for low
// memory. Offline nothing loads, and an ad loaded before is kept but unavailable until the network
// is back.
class PlaceholderFullScreenAd : public PlaceholderAd {
 public:
  static constexpr double kVideoSeconds = 3;

  PlaceholderFullScreenAd(AdServer& server, AdFormat format, std::string slot)
      : PlaceholderAd(server, format, std::move(slot)) {}

  void Precache();
  bool IsAvailable() const;
  void Show(const std::optional<std::string>& surface);
  void Destroy();

 private:
  struct Showing {
    std::string surface;
    std::string impression_id;
    AdOutcome outcome;
  };

  bool IsRewarded() const { return Format() == AdFormat::RewardedAd; }
  // The fields that this format's messages about a show end with.
  std::vector<std::string> Fields(const Showing& showing) const;
  void Present(const Showing& showing);
  void Dismiss(const Showing& showing, bool watched);

  bool available_ = false;
  std::string loaded_impression_id_;
  engine::Handle<PlaceholderCard> card_;
};

}  // namespace duovex::platform::ad_sdk
