#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/engine/utils.h"

// The native SDK's answers to a credit's validation, and the events made of them.
namespace duovex::ads::engine {

struct Reward {
  static std::optional<Reward> CreateFromJSON(std::string_view json);

  Text type;
  Text value;
  Text validity;
  Text validity_signature;  // Redeems the reward: never log it.
};

struct RewardMsg {
  static std::optional<RewardMsg> CreateFromJSON(std::string_view json);

  Text impression_id;
  std::optional<Reward> reward;
};

struct RewardErrorMsg {
  static std::optional<RewardErrorMsg> CreateFromJSON(std::string_view json);

  Text impression_id;
  Text error_code;
  Text error_msg;
};

struct CreditEventArgs {
  Text slot_name;
  Text surface_name;
};

struct CreditSuccessEventArgs : CreditEventArgs {
  Reward reward;
};

struct CreditFailureEventArgs : CreditEventArgs {
  std::string error_code;
  std::string error_message;
};

}  // namespace duovex::ads::engine
