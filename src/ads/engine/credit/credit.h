#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/engine/credit/reward.h"
#include "ads/engine/utils.h"
#include "support/signal.h"

namespace duovex::ads::engine {

// What the player earned from one rewarded ad. The SDK announces it, validates it on request, and
// is told when it has been dealt with. Checking its signatures is the SDK's job.
class Credit : public std::enable_shared_from_this<Credit> {
 public:
  enum class NativeMessageType { CreditAvailable, ValidationSuccess, ValidationFailure };

  struct Claim {
    Text impression_id;
    Text provider_payload;
    Text provider_payload_signature;
    Text reward_claim;
    Text reward_claim_signature;
    Text slot_name;
    Text surface_name;
  };

  // The credit owns its handlers, so they may refer to it.
  using SuccessHandler = std::function<void(const std::optional<Reward>&)>;
  using FailureHandler = std::function<void(const Text& error_code, const Text& error_message)>;

  // The SDK's refusals that no retry will change.
  static constexpr std::string_view kExceededLimitForTimePeriod = "40961";
  static constexpr std::string_view kInvalidSignature = "40962";
  static constexpr std::string_view kExpiredClaim = "40963";
  static constexpr std::string_view kRewardClaimed = "40964";

  // Null unless the text is a JSON object.
  static std::shared_ptr<Credit> CreateFromJSON(std::string_view json);

  static support::Signal<Credit&>& OnCreditAvailable();

  static void RaiseEventForNativeMessage(const std::string& message, NativeMessageType type);
  static void RaiseEventWithParameterForNativeMessage(const std::string& message,
                                                      NativeMessageType type);

  // The pending credit of an impression, or null.
  static std::shared_ptr<Credit> RetrieveCredit(const std::string& impression_id);

  const Claim& Details() const { return claim_; }

  // A credit is pending from here until a failure. A success leaves it so, because the SDK may
  // still take the reward back.
  void Validate(SuccessHandler on_success, FailureHandler on_failure);
  void NotifyGranted() const;

 private:
  static void Announce(const std::string& message);
  static void HandleSuccess(const std::string& message);
  static void HandleFailure(const std::string& message);

  Claim claim_;
  std::vector<SuccessHandler> validation_success_;
  std::vector<FailureHandler> validation_failure_;
};

}  // namespace duovex::ads::engine
