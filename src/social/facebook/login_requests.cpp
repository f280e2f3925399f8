/*
 * Starts a Facebook log-in and sorts the SDK's answer into the caller's success or failure
 * callback. Both entry points go through Start, which picks the limited or the standard call and
 * hands the SDK one completion callback. When the answer comes, that callback asks Judge for a
 * reason, and None means success.
 */
#include "social/facebook/login_requests.h"

#include <utility>

#include "framework/logging/logger.h"
#include "social/callbacks.h"
#include "social/nonce.h"
#include "support/text.h"

namespace duovex::social::requests {
namespace {

using contracts::LoginFailureReason;
using platform::FacebookLoginResult;
using platform::IFacebookSdk;

using StandardLogin = void (IFacebookSdk::*)(const IFacebookSdk::Permissions&,
                                             IFacebookSdk::OnLogin);

// The first check that matches wins, so a cancelled answer that also carries an error counts as
// UserCancelled.
LoginFailureReason Judge(const FacebookLoginResult& result, bool logged_in,
                         const std::optional<std::string>& nonce) {
  if (result.cancelled) return LoginFailureReason::UserCancelled;
  if (!support::IsNullOrEmpty(result.error)) return LoginFailureReason::RequestError;
  if (!logged_in) return LoginFailureReason::ApiNotLoggedIn;
  // A standard log-in has no nonce and skips this check. A limited one fails here when its token
  // is absent, as well as when the nonce differs.
  if (nonce && (!result.authentication_token || result.authentication_token->nonce != *nonce)) {
    return LoginFailureReason::RequestNonceNotMatched;
  }
  return LoginFailureReason::None;
}

void Start(IFacebookSdk& sdk, StandardLogin standard_login, const Login& login) {
  const auto nonce = login.limited ? std::optional(NewNonce()) : std::nullopt;
  // login and nonce are copied, as the caller's Login may be gone when the answer comes. The SDK
  // is held by reference and must still exist then.
  auto done = [&sdk, login, nonce](const FacebookLoginResult& result) {
    const LoginFailureReason reason = Judge(result, sdk.IsLoggedIn(), nonce);
    if (reason == LoginFailureReason::None) return CallIfSet(login.success);
    CallIfSet(login.failure, reason, result.error);
  };

  framework::Logger::Factory::Create("KelvraGames.Framework.Services.SocialNetwork.AbstractLogin")
      .Debug("Login in progress with {0} Login.", nonce ? "Limited" : "Standard");
  // A limited log-in leaves standard_login unused, so the read and publish entry points then do
  // the same.
  if (nonce) return sdk.LogInLimited(login.scope, *nonce, std::move(done));
  (sdk.*standard_login)(login.scope, std::move(done));
}

}  // namespace

void LoginWithReadPermissions(IFacebookSdk& sdk, const Login& login) {
  Start(sdk, &IFacebookSdk::LogInWithReadPermissions, login);
}

void LoginWithPublishPermissions(IFacebookSdk& sdk, const Login& login) {
  Start(sdk, &IFacebookSdk::LogInWithPublishPermissions, login);
}

}  // namespace duovex::social::requests
