#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/engine/ads/ad_events.h"

namespace duovex::ads::engine {

// One native message about an ad: the ad's hash, then `fields`, all joined by an unescaped ':'.
struct AdMessageLayout {
  enum class Field { kStage, kSurfaceName, kCreditFlag, kImpressionId };

  // Reads the fields after the hash; nothing when there are too few.
  std::optional<AdEventArgs> Read(std::span<const std::string> values) const;

  AdKind kind;
  AdEventType type;
  std::vector<Field> fields;
};

// By the message's name, such as "OnRewardedAdLoaded"; null for any other message.
const AdMessageLayout* FindAdMessage(std::string_view method);

}  // namespace duovex::ads::engine
