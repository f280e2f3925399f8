#pragma once

#include <string>

#include "engine/io/http.h"
#include "platform/facebook/ifacebook_sdk.h"
#include "support/lifetime.h"

namespace duovex::platform {

// Stands in for the Facebook SDK. It has no account unless it is given one, so every log-in fails.
// With one, log-ins succeed without a dialog and Graph requests go to the given host.
class DesktopFacebookSdk : public IFacebookSdk {
 public:
  struct Account {
    std::string token;
    FacebookProfile profile;
    // Granted on top of those that a log-in asks for.
    Permissions permissions = {"public_profile"};
    bool logged_in_at_init = false;
  };

  DesktopFacebookSdk(std::string app_id, std::string graph_host)
      : app_id_(std::move(app_id)), graph_host_(std::move(graph_host)) {}

  std::string AppId() const override { return app_id_; }
  std::string GraphUrl() const override { return graph_host_ + "/"; }

  void Init(std::function<void()> on_complete) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return access_token_ || authentication_token_; }

  void LogInWithReadPermissions(const Permissions& permissions, OnLogin done) override;
  void LogInWithPublishPermissions(const Permissions& permissions, OnLogin done) override;
  void LogInLimited(const Permissions& permissions, const std::string& nonce,
                    OnLogin done) override;
  void LogOut() override;

  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return access_token_; }
  std::optional<FacebookAuthenticationToken> CurrentAuthenticationToken() const override {
    return authentication_token_;
  }
  std::optional<FacebookProfile> CurrentProfile() const override;

  void GraphGet(const std::string& path, OnGraph done) override;
  void GraphPost(const std::string& path, const FormFields& fields, OnGraph done) override;

  void AppRequest(const FacebookAppRequestDialog& dialog, OnAppRequest done) override;
  void SetDataProcessingOptions(const FacebookDataProcessing& options) override {
    data_processing = options;
  }

  std::optional<Account> account;
  // Replaces the result that a log-in would have had.
  std::optional<FacebookLoginResult> login_result;
  std::optional<FacebookAppRequestResult> app_request_result = {{.cancelled = true}};
  std::optional<FacebookDataProcessing> data_processing;

 private:
  // A nonce makes the log-in a limited one.
  void LogIn(Permissions permissions, std::optional<std::string> nonce, OnLogin done);
  void GrantAccess(const Permissions& asked_for);
  void SendGraph(engine::HttpRequest request, const std::string& path, OnGraph done) const;

  std::string app_id_;
  std::string graph_host_;
  bool initialized_ = false;
  std::optional<FacebookAccessToken> access_token_;
  std::optional<FacebookAuthenticationToken> authentication_token_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::platform
