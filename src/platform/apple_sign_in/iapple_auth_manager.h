#pragma once

#include <functional>
#include <optional>
#include <string>

namespace duovex::platform {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

enum class AppleAuthorizationErrorCode {
  Unknown = 1000,
  Canceled,
  InvalidResponse,
  NotHandled,
  Failed,
};

// A part that Apple withholds is empty.
struct ApplePersonName {
  std::string prefix;
  std::string given;
  std::string middle;
  std::string family;
  std::string suffix;
};

struct AppleCredential {
  std::string user_id;
  // A saved password is a credential too, and has none of what follows.
  bool is_apple_id = true;
  std::string state;  // As the request sent it.
  ApplePersonName full_name;
  std::optional<std::string> email;
};

struct AppleError {
  static constexpr char kAuthorizationDomain[] =
      "com.apple.AuthenticationServices.AuthorizationError";

  int code = static_cast<int>(AppleAuthorizationErrorCode::Unknown);
  std::string domain = kAuthorizationDomain;
  std::string localized_description;
  std::string localized_failure_reason;
};

// The Sign in with Apple plug-in. Its callbacks run inside Update, which is due once a frame.
class IAppleAuthManager {
 public:
  struct Request {
    std::string nonce;
    std::string state;
  };
  using OnCredential = std::function<void(const AppleCredential&)>;
  using OnError = std::function<void(const AppleError&)>;

  virtual ~IAppleAuthManager() = default;

  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;

  // With the credentials that the device already holds.
  virtual void QuickLogin(const Request& request, OnCredential success, OnError failure) = 0;
  // Asks the player, for their full name and e-mail too.
  virtual void LoginWithAppleId(const Request& request, OnCredential success, OnError failure) = 0;
  virtual void GetCredentialState(const std::string& user_id,
                                  std::function<void(AppleCredentialState)> success,
                                  OnError failure) = 0;
  virtual void Update() = 0;
};

}  // namespace duovex::platform
