#include "ads/engine/credit/credit.h"

#include <exception>
#include <map>
#include <utility>

#include "ads/engine/bridge/json_record.h"
#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/method_log.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::ads::engine {
namespace {

using duovex::engine::Console;

constexpr MethodLog kCreditLog("RaiseEventForNativeMessage");
constexpr MethodLog kAnswerLog("RaiseEventWithParameterForNativeMessage");

struct CreditState {
  support::Signal<Credit&> credit_available;
  std::map<std::string, std::shared_ptr<Credit>> processing_credits;
};

CreditState& State() { return duovex::engine::Singleton<CreditState>(); }

}  // namespace

std::shared_ptr<Credit> Credit::CreateFromJSON(std::string_view json) {
  const auto object = ParseJsonObject(json);
  if (!object) return nullptr;
  auto credit = std::make_shared<Credit>();
  credit->claim_ = {.impression_id = TextMember(*object, "impressionId"),
                    .provider_payload = TextMember(*object, "providerPayload"),
                    .provider_payload_signature = TextMember(*object, "providerPayloadSignature"),
                    .reward_claim = TextMember(*object, "rewardClaim"),
                    .reward_claim_signature = TextMember(*object, "rewardClaimSignature"),
                    .slot_name = TextMember(*object, "slotName"),
                    .surface_name = TextMember(*object, "surfaceName")};
  return credit;
}

support::Signal<Credit&>& Credit::OnCreditAvailable() { return State().credit_available; }

std::shared_ptr<Credit> Credit::RetrieveCredit(const std::string& impression_id) {
  const auto& pending = State().processing_credits;
  const auto credit = pending.find(impression_id);
  return credit == pending.end() ? nullptr : credit->second;
}

void Credit::Validate(SuccessHandler on_success, FailureHandler on_failure) {
  if (support::IsNullOrEmpty(claim_.impression_id)) {
    return MethodLog("Validate").Info("impressionId is null or empty");
  }
  State().processing_credits[*claim_.impression_id] = shared_from_this();
  if (on_success) validation_success_.push_back(std::move(on_success));
  if (on_failure) validation_failure_.push_back(std::move(on_failure));
  NativeInterface::ValidateCredit(claim_.impression_id);
}

void Credit::NotifyGranted() const {
  MethodLog("NotifyGranted").Info("impressionId={0}", claim_.impression_id);
  NativeInterface::NotifyCreditGranted(claim_.impression_id);
}

void Credit::RaiseEventForNativeMessage(const std::string& message, NativeMessageType type) {
  if (type != NativeMessageType::CreditAvailable) {
    return Console::Log("Ombrix: method=RaiseEventForNativeMessage message=Unknown Type");
  }
  try {
    Announce(message);
  } catch (const std::exception& error) {
    kCreditLog.Info("Failed to parse credit, ex={0}", error);
  }
}

void Credit::Announce(const std::string& message) {
  const std::shared_ptr<Credit> credit = CreateFromJSON(message);
  if (!credit) {
    // The parser's own reason would quote the text, signatures and all.
    return support::IsBlank(message)
               ? kCreditLog.Info("Credit Not Found")
               : kCreditLog.Info("Failed to parse credit, ex=The text is not a JSON object.");
  }
  Console::Log(support::Format(
      "Ombrix: method=RaiseEventForNativeMessage, msg=msgType=CreditAvailable impressionId={0}{1}",
      credit->claim_.impression_id,
      OnCreditAvailable().empty() ? " Credit.CreditAvailable is null" : ""));
  OnCreditAvailable().emit(*credit);
}

void Credit::RaiseEventWithParameterForNativeMessage(const std::string& message,
                                                     NativeMessageType type) {
  if (type == NativeMessageType::ValidationSuccess) return HandleSuccess(message);
  if (type == NativeMessageType::ValidationFailure) return HandleFailure(message);
  kAnswerLog.Info("payload={0} type=Unknown", message);
}

void Credit::HandleSuccess(const std::string& message) {
  const auto answer = RewardMsg::CreateFromJSON(message);
  if (!answer || !answer->impression_id) return kAnswerLog.Info("impressionId is null");
  const std::string& id = *answer->impression_id;
  const std::shared_ptr<Credit> credit = RetrieveCredit(id);
  if (!credit || credit->validation_success_.empty()) {
    return kAnswerLog.Info("Credit or Credit.ValidationSuccess is null with ImpressionId={0}", id);
  }
  kAnswerLog.Info("Invoking credit.ValidationSuccess with impressionId({0})", id);
  const auto handlers = std::exchange(credit->validation_success_, {});
  for (const auto& handler : handlers) handler(answer->reward);
}

void Credit::HandleFailure(const std::string& message) {
  const auto answer = RewardErrorMsg::CreateFromJSON(message);
  if (!answer) return kAnswerLog.Error("Failed to parse RewardError({0})", message);
  if (support::IsNullOrEmpty(answer->impression_id)) {
    return kAnswerLog.Error("RewardError.impressionId is empty, RewardError=({0})", message);
  }
  const std::string& id = *answer->impression_id;
  kAnswerLog.Error("credit validation fails, impressionId={0}, errorCode={1} errorMessage={2}", id,
                   answer->error_code, answer->error_msg);
  const std::shared_ptr<Credit> credit = RetrieveCredit(id);
  if (!credit) {
    return kAnswerLog.Error("CreditValidationFailure: credit is null, impressionId={0}", id);
  }
  State().processing_credits.erase(id);
  const auto handlers = std::exchange(credit->validation_failure_, {});
  for (const auto& handler : handlers) handler(answer->error_code, answer->error_msg);
}

}  // namespace duovex::ads::engine
