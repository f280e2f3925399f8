/*
 * Keeps track of the player's Apple log-in in two places: a flag in the persistent store, which
 * outlives the process, and a user record held in memory. Calls to Apple go through the shared
 * auth manager, and the rest of the game can follow the outcome through the events or through the
 * callbacks passed to each request. Reading or writing the flag needs the persistency service, and
 * the platform check needs a manager that is not null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/social/iapple_sign_in_service.h"
#include "engine/scene/object.h"
#include "framework/services/abstract_service.h"
#include "support/lifetime.h"

namespace duovex::social {

// Logs the player in with Apple, and remembers across launches that they did. Until Initialize,
// every log-in fails at once.
class AppleSignInService : public framework::AbstractService,
                           public contracts::IAppleSignInService {
 public:
  static constexpr char kAppleBoundKey[] = "appleBound";

  explicit AppleSignInService(std::shared_ptr<platform::IAppleAuthManager> manager);

  void Destroy() override;

  Event<contracts::AppleSignInLoginEventArgs>& OnLoggedIn() override { return on_logged_in_; }
  Event<contracts::AppleSignInErrorEventArgs>& OnError() override { return on_error_; }
  Event<>& OnLoggedOut() override { return on_logged_out_; }
  Event<>& OnInitComplete() override { return on_init_complete_; }
  Event<>& OnCredentialsRevoked() override { return on_credentials_revoked_; }

  void Initialize() override;
  void Login(Action success = {}, std::function<void(bool)> failure = {}) override;
  void Logout(Action success = {}, Action failure = {}) override;
  void GetIdCredentialState(std::function<void(platform::AppleCredentialState)> success = {},
                            Action failure = {}) override;

  // Reads the store while GetMe reads memory, so after a restart this can be true when GetMe is
  // still empty.
  bool IsBound() const override { return persistency_service_->GetBool(kAppleBoundKey); }
  bool IsSupported() const override { return manager_->IsCurrentPlatformSupported(); }
  std::optional<contracts::AppleUser> GetMe() const override { return self_; }

 private:
  using Failure = std::function<void(bool cancelled)>;

  void FullLogin(Action success, Failure failure);
  // Accepts a credential that carries `state`. `step` names the attempt in the log.
  platform::IAppleAuthManager::OnCredential CredentialHandler(const char* step, std::string state,
                                                              Action success);
  void LogError(const char* step, const platform::AppleError& error) const;
  void HandleError(int error_code);
  void HandleCredentialsRevoked();
  // Writes the same key that IsBound reads, so a change shows in the next IsBound call.
  void SetBound(bool bound) { persistency_service_->SetBool(kAppleBoundKey, bound); }

  framework::ServiceDependency<contracts::IPersistencyService> persistency_service_{this};
  std::shared_ptr<platform::IAppleAuthManager> manager_;
  std::optional<contracts::AppleUser> self_;
  engine::Handle<engine::Object> updater_object_;
  Event<contracts::AppleSignInLoginEventArgs> on_logged_in_;
  Event<contracts::AppleSignInErrorEventArgs> on_error_;
  Event<> on_logged_out_;
  Event<> on_init_complete_;
  Event<> on_credentials_revoked_;
  // Declared last and therefore destroyed first, while the events and the user record that
  // callbacks may touch still exist.
  support::Lifetime lifetime_;
};

}  // namespace duovex::social
