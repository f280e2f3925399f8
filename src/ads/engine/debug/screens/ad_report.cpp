#include "ads/engine/debug/screens/ad_report.h"

#include "ads/engine/debug/commons.h"
#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {

using support::Format;

std::string AdReport::Message(const AdEventArgs& args) const {
  return Format(message, args.surface_name, args.stage);
}

void Announce(Channel channel, const std::string& message) {
  Commons::ShowDebugUI(
      channel == Channel::kToast ? Commons::DebugUIType::Toast : Commons::GetAutomationUIType(),
      message);
}

void Report(std::string_view screen, std::string_view event_name, const std::string& message,
            Channel channel) {
  duovex::engine::Console::Log(Format("{0}: {1} {2}", screen, event_name, message));
  Announce(channel, message);
}

std::string RewardLabel(const Reward& reward) {
  return Format("{0} = {1}", reward.type, reward.value);
}

std::string DescribeReward(const CreditSuccessEventArgs& args) {
  return Format("{0}, {1}; Validity: {2}; ValiditySignature: {3} at slotname: {4} surface:{5}",
                args.reward.type, args.reward.value, args.reward.validity, kMaskedValue,
                args.slot_name, args.surface_name);
}

}  // namespace duovex::ads::engine::debug
