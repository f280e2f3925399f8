/*
 * Connects to the credit announcement, asks each announced credit to validate itself, and turns
 * the answer into one of two signals. A success with a reward is acknowledged through
 * NotifyGranted and then emitted. A final refusal is acknowledged too but raised as a failure,
 * while a success without a reward and the remaining refusals are raised as failures with no
 * acknowledgement.
 */
#include "ads/engine/credit/credit_validator.h"

#include "ads/engine/credit/credit.h"
#include "ads/engine/method_log.h"

namespace duovex::ads::engine {
namespace {

constexpr MethodLog kLog("CreditAvailable");

// HandleFailure acknowledges just these codes: "40963" ends the credit, while a code outside the
// four leaves it unacknowledged.
bool IsFinalRefusal(const Text& code) {
  return code == Credit::kExceededLimitForTimePeriod || code == Credit::kInvalidSignature ||
         code == Credit::kExpiredClaim || code == Credit::kRewardClaimed;
}

}  // namespace

void CreditValidator::Attach() {
  credit_available_ =
      Credit::OnCreditAvailable().connect([this](Credit& credit) { Validate(credit); });
}

void CreditValidator::Validate(Credit& credit) {
  // The credit stores both handlers, so they can hold it by reference. A captured shared_ptr would
  // make the credit own itself and keep it from being freed.
  credit.Validate(
      lifetime_.Guard([this, &credit](const auto& reward) { HandleSuccess(credit, reward); }),
      lifetime_.Guard(
          [this, &credit](const Text& code, const Text&) { HandleFailure(credit, code); }));
}

void CreditValidator::HandleSuccess(const Credit& credit, const std::optional<Reward>& reward) {
  const Credit::Claim& claim = credit.Details();
  if (!reward) {
    kLog.Info("ValidationSuccess impressionId={0} Reward is null", claim.impression_id);
    return RaiseFailure(credit);
  }
  // The signature is masked here because it redeems the reward.
  kLog.Info(
      "ValidationSuccess impressionId={0} type={1} value={2} validity={3} validitySignature={4} "
      "surface={5}",
      claim.impression_id, reward->type, reward->value, reward->validity, kMaskedValue,
      claim.surface_name);
  // This comes before the listener check, so the SDK hears of the grant even when nobody is
  // connected to on_success.
  credit.NotifyGranted();
  if (on_success.empty()) return;
  kLog.Info("Invoke OnCreditValidationSuccess impressionId={0}", claim.impression_id);
  on_success.emit({{claim.slot_name, claim.surface_name}, *reward});
}

void CreditValidator::HandleFailure(const Credit& credit, const Text& error_code) {
  kLog.Info("ValidationFailure impressionId={0} errorCode={1}", credit.Details().impression_id,
            error_code);
  if (IsFinalRefusal(error_code)) credit.NotifyGranted();
  RaiseFailure(credit);
}

void CreditValidator::RaiseFailure(const Credit& credit) {
  if (on_failure.empty()) return;
  const Credit::Claim& claim = credit.Details();
  kLog.Info("Invoke OnCreditValidationFailure impressionId={0}", claim.impression_id);
  on_failure.emit({{claim.slot_name, claim.surface_name}, "", "Validation Error"});
}

}  // namespace duovex::ads::engine
