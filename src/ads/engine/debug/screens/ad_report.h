#pragma once

#include <string>
#include <string_view>

#include "ads/engine/ads/ad_events.h"
#include "ads/engine/credit/reward.h"

// How the test screens put events into words.
namespace duovex::ads::engine::debug {

enum class Channel { kToast, kAutomation };

// A row of a screen's table of events.
struct AdReport {
  std::string Message(const AdEventArgs& args) const;

  AdEventType type;
  std::string_view event_name;
  // {0} is the surface name and {1} the memory stage.
  std::string_view message;
  Channel channel = Channel::kToast;
};

void Announce(Channel channel, const std::string& message);
// Logs "<screen>: <event name> <message>" and shows the message.
void Report(std::string_view screen, std::string_view event_name, const std::string& message,
            Channel channel = Channel::kToast);

inline constexpr const char* kNoReward = "Reward: None";

// "coins = 5"
std::string RewardLabel(const Reward& reward);
// For the log, so without the signature.
std::string DescribeReward(const CreditSuccessEventArgs& args);

}  // namespace duovex::ads::engine::debug
