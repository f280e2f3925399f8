/*
 * Queues a preset answer for each request and delivers the queue in Update, so no callback runs
 * inside the call that asked. The preset answers are read at the time of the request; changing one
 * later leaves the queued replies as they are.
 */
#include "platform/apple_sign_in/desktop_apple_auth_manager.h"

#include <utility>

#include "engine/core/console.h"

namespace duovex::platform {

void DesktopAppleAuthManager::SetCredentialsRevokedCallback(
    std::function<void(const std::string&)> callback) {
  on_revoked_ = std::move(callback);
}

void DesktopAppleAuthManager::QuickLogin(const Request& request, OnCredential success,
                                         OnError failure) {
  Reply(request, quick_login_answer, std::move(success), std::move(failure));
}

void DesktopAppleAuthManager::LoginWithAppleId(const Request& request, OnCredential success,
                                               OnError failure) {
  Reply(request, full_login_answer, std::move(success), std::move(failure));
}

void DesktopAppleAuthManager::Reply(const Request& request, Answer answer, OnCredential success,
                                    OnError failure) {
  requests.push_back(request);
  // The answer is this call's own copy, so filling in the state leaves the preset one blank for
  // the next request.
  if (auto* credential = std::get_if<AppleCredential>(&answer)) {
    if (credential->state.empty()) credential->state = request.state;
    replies_.push_back(std::bind_front(std::move(success), *credential));
  } else {
    replies_.push_back(std::bind_front(std::move(failure), std::get<AppleError>(answer)));
  }
}

void DesktopAppleAuthManager::GetCredentialState(const std::string& /*user_id*/,
                                                 std::function<void(AppleCredentialState)> success,
                                                 OnError failure) {
  // Without a preset state, the failure gets a default AppleError, whose code is Unknown (1000).
  replies_.push_back([state = credential_state, success = std::move(success),
                      failure = std::move(failure)] { state ? success(*state) : failure({}); });
}

void DesktopAppleAuthManager::RevokeCredentials() {
  // The callback is copied into the queue, so replacing it before Update does not change this
  // notice.
  if (on_revoked_) replies_.push_back(std::bind_front(on_revoked_, "revoked"));
}

void DesktopAppleAuthManager::Update() {
  // Empties the queue before running it, since a callback may make new requests and so grow the
  // vector under the loop. Their replies wait for the next Update.
  for (const auto& reply : std::exchange(replies_, {})) engine::RunGuarded(reply);
}

}  // namespace duovex::platform
