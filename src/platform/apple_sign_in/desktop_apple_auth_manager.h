#pragma once

#include <variant>
#include <vector>

#include "platform/apple_sign_in/iapple_auth_manager.h"

namespace duovex::platform {

// Stands in for the Sign in with Apple plug-in. A desktop has no Apple account, so unless the
// answers below are changed it is unsupported and every request fails.
class DesktopAppleAuthManager : public IAppleAuthManager {
 public:
  // A credential without a state is given its request's.
  using Answer = std::variant<AppleError, AppleCredential>;

  bool IsCurrentPlatformSupported() const override { return supported; }
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override;
  void QuickLogin(const Request& request, OnCredential success, OnError failure) override;
  void LoginWithAppleId(const Request& request, OnCredential success, OnError failure) override;
  void GetCredentialState(const std::string& user_id,
                          std::function<void(AppleCredentialState)> success,
                          OnError failure) override;
  void Update() override;

  void RevokeCredentials();

  bool supported = false;
  Answer quick_login_answer;
  Answer full_login_answer;
  std::optional<AppleCredentialState> credential_state;
  std::vector<Request> requests;

 private:
  void Reply(const Request& request, Answer answer, OnCredential success, OnError failure);

  std::function<void(const std::string&)> on_revoked_;
  std::vector<std::function<void()>> replies_;
};

}  // namespace duovex::platform
