/*
 * Turns the SDK's JSON answers into plain structs. Each CreateFromJSON parses the text first and
 * gives nullopt when that yields no object, so callers must test the result before they use it.
 * ReadReward fills a Reward both for a text that is itself a reward and for one nested in a
 * RewardMsg.
 */
#include "ads/engine/credit/reward.h"

#include "ads/engine/bridge/json_record.h"

namespace duovex::ads::engine {
namespace {

Reward ReadReward(const support::JsonValue& object) {
  return {.type = TextMember(object, "type"),
          .value = TextMember(object, "value"),
          .validity = TextMember(object, "validity"),
          .validity_signature = TextMember(object, "validitySignature")};
}

}  // namespace

std::optional<Reward> Reward::CreateFromJSON(std::string_view json) {
  const auto object = ParseJsonObject(json);
  return object ? std::optional(ReadReward(*object)) : std::nullopt;
}

std::optional<RewardMsg> RewardMsg::CreateFromJSON(std::string_view json) {
  const auto object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  RewardMsg message{.impression_id = TextMember(*object, "impressionId")};
  // A reward that is missing, null or no object still gives a message, with its reward left empty.
  // So {"impressionId":"a","reward":null} yields impression "a" without a reward, which differs
  // from the nullopt of an unreadable text.
  if (const auto reward = object->find("reward"); reward != object->end() && reward->is_object()) {
    message.reward = ReadReward(*reward);
  }
  return message;
}

std::optional<RewardErrorMsg> RewardErrorMsg::CreateFromJSON(std::string_view json) {
  const auto object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  return RewardErrorMsg{.impression_id = TextMember(*object, "impressionId"),
                        .error_code = TextMember(*object, "errorCode"),
                        .error_msg = TextMember(*object, "errorMsg")};
}

}  // namespace duovex::ads::engine
