/*
 * Signs the player in through the Apple plug-in and reports the outcome through callbacks and
 * signals. Initialize has to come first, as it creates the scene object whose updates drive the
 * plug-in. Login tries the quick log-in and goes on to the full one unless the player cancelled.
 * An accepted credential sets the bound state, while a reported error, a logout or a revocation
 * clears it.
 */
#include "social/apple/apple_sign_in_service.h"

#include <utility>

#include "social/apple/apple_sign_in_errors.h"
#include "social/callbacks.h"
#include "social/nonce.h"
#include "support/text.h"

namespace duovex::social {
namespace {

using platform::AppleCredential;
using platform::AppleError;
using platform::IAppleAuthManager;

constexpr int kCanceled = static_cast<int>(platform::AppleAuthorizationErrorCode::Canceled);

// Gives the plug-in its frames.
class AppleSignInServiceUpdater : public engine::Component {
 public:
  explicit AppleSignInServiceUpdater(std::shared_ptr<IAppleAuthManager> manager)
      : manager_(std::move(manager)) {
    framework::Logger::Factory::Create(
        "KelvraGames.Framework.Services.SocialNetwork.AppleSignInServiceUpdater")
        .Debug("Init Scheduler");
  }

 protected:
  void Update() override { manager_->Update(); }

 private:
  // Shared ownership keeps the manager alive for as long as this component may still update it.
  std::shared_ptr<IAppleAuthManager> manager_;
};

IAppleAuthManager::Request GetNonceAndState() {
  // Made anew for each request. The state comes back with the credential, where CredentialHandler
  // compares it with the one sent.
  return {.nonce = "KG_SNS_NONCE_" + NewNonce(), .state = "KG_SNS_STATE_" + NewNonce()};
}

// A missing part in the middle keeps its blanks.
std::optional<std::string> ConcatenatedName(const platform::ApplePersonName& name) {
  const std::string joined =
      support::Join({name.prefix, name.given, name.middle, name.family, name.suffix}, " ");
  // Five empty parts join to four blanks, which counts as having no name at all. Otherwise the
  // trim removes the blanks left by a missing prefix or suffix.
  if (support::IsBlank(joined)) return std::nullopt;
  return std::string(support::Trim(joined));
}

// A quick log-in also reports "canceled" when the device merely has no credentials, but then it
// gives a reason.
bool PlayerCancelledQuickLogin(const AppleError& error) {
  return error.code == kCanceled && error.domain == AppleError::kAuthorizationDomain &&
         error.localized_failure_reason.empty();
}

}  // namespace

AppleSignInService::AppleSignInService(std::shared_ptr<IAppleAuthManager> manager)
    : AbstractService("KelvraGames.Framework.Services.SocialNetwork.AppleSignInService"),
      manager_(std::move(manager)) {}

void AppleSignInService::Destroy() {
  if (updater_object_) updater_object_->Destroy();
}

void AppleSignInService::Initialize() {
  logger_.Debug("Initialising...");
  if (IsSupported()) {
    // The manager is shared and may outlive this service, so callbacks that use this are wrapped
    // by lifetime_.
    manager_->SetCredentialsRevokedCallback(
        lifetime_.Guard([this](const std::string&) { HandleCredentialsRevoked(); }));
  }
  // Keeps a repeated Initialize from adding a second updater, which would update the manager twice
  // per frame.
  if (!updater_object_) {
    updater_object_ = engine::Object::Create("_kelvra_apple_adapter");
    updater_object_->Add<AppleSignInServiceUpdater>(manager_);
  }
  logger_.Debug("Init Complete");
  // Also sent where signing in is not supported, since only the revocation callback depends on
  // that.
  on_init_complete_.emit(*this);
}

void AppleSignInService::Login(Action success, Failure failure) {
  // Not initialized, so no answer from the plug-in could be expected. The false says that the
  // player did not cancel.
  if (!updater_object_) return CallIfSet(failure, false);

  logger_.Debug("Quick Login Started");
  const IAppleAuthManager::Request request = GetNonceAndState();
  // The success callback is copied, not moved, because the error handler beside it needs its own
  // copy for the full log-in.
  manager_->QuickLogin(request, CredentialHandler("Quick Login", request.state, success),
                       lifetime_.Guard([=, this](const AppleError& error) {
                         LogError("Quick Login", error);
                         // A device without credentials also lands here and gets the full log-in.
                         // The caller hears nothing of the failed quick attempt, as both callbacks
                         // pass to FullLogin.
                         if (!PlayerCancelledQuickLogin(error)) return FullLogin(success, failure);
                         CallIfSet(failure, true);
                         HandleError(error.code);
                       }));
}

void AppleSignInService::FullLogin(Action success, Failure failure) {
  logger_.Debug("Login Started");
  const IAppleAuthManager::Request request = GetNonceAndState();
  // Here success can be moved, since the error handler captures failure alone.
  manager_->LoginWithAppleId(request, CredentialHandler("Login", request.state, std::move(success)),
                             lifetime_.Guard([this, failure](const AppleError& error) {
                               // The flag tells the caller whether the player cancelled. No
                               // further attempt follows from here.
                               CallIfSet(failure, error.code == kCanceled);
                               HandleError(error.code);
                               LogError("Login", error);
                             }));
}

// The returned handler keeps the step as a bare pointer and runs later, so the text must live that
// long, as a string literal does.
IAppleAuthManager::OnCredential AppleSignInService::CredentialHandler(const char* step,
                                                                      std::string state,
                                                                      Action success) {
  return lifetime_.Guard([=, this](const AppleCredential& credential) {
    // Only an Apple ID credential carrying the state of this very request is accepted; anything
    // else is dropped before the player's data or the bound state changes.
    if (!credential.is_apple_id || credential.state != state) {
      return logger_.Debug("State is not valid that received by {0}. State: {1}", step,
                           credential.state);
    }
    // Filled in before the success callback and the signal, so that both can already work with the
    // new player's data. The bound state is set between the two.
    self_ = {credential.user_id, ConcatenatedName(credential.full_name), credential.email};
    CallIfSet(success);
    logger_.Debug("Login Complete");
    SetBound(true);
    on_logged_in_.emit(*this, {credential});
    logger_.Debug("{0} Success", step);
  });
}

void AppleSignInService::LogError(const char* step, const AppleError& error) const {
  logger_.Debug("{0} Error: {1} {2} {3} {4}", step, error.localized_description, error.code,
                error.domain, error.localized_failure_reason);
}

void AppleSignInService::HandleError(int error_code) {
  logger_.Error("There was an error in Apple Adapter Service");
  SetBound(false);
  // Without listeners the code is not translated, so an unknown one causes no warning either.
  if (on_error_.empty()) return;
  const auto error = AppleSignInErrorsExtension::ToInternalError(error_code);
  on_error_.emit(*this, {error, AppleSignInErrorsExtension::GetDescription(error)});
}

void AppleSignInService::HandleCredentialsRevoked() {
  logger_.Error("Credentials have been revoked, login again");
  SetBound(false);
  on_credentials_revoked_.emit(*this);
}

// Works locally without asking the plug-in, so success follows directly. The player's data in
// self_ stays, and GetIdCredentialState can still ask about that user.
void AppleSignInService::Logout(Action success, Action /*failure*/) {
  logger_.Debug("Logout");
  SetBound(false);
  on_logged_out_.emit(*this);
  CallIfSet(success);
}

void AppleSignInService::GetIdCredentialState(
    std::function<void(platform::AppleCredentialState)> success, Action failure) {
  const std::string user_id = self_ ? self_->user_id : "";
  logger_.Debug("GetIdCredentialState UserID: {0}", user_id);
  // Without a user from an earlier log-in there is nobody to ask about, so this fails at once.
  if (user_id.empty()) return CallIfSet(failure);
  // These handlers capture only the caller's callbacks and not this, so they need no guard from
  // lifetime_.
  manager_->GetCredentialState(
      user_id, [success](platform::AppleCredentialState state) { CallIfSet(success, state); },
      [failure](const AppleError&) { CallIfSet(failure); });
}

}  // namespace duovex::social
