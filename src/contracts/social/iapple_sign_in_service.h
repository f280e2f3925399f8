#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"
#include "platform/apple_sign_in/iapple_auth_manager.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::contracts {

DUOVEX_ENUM(AppleSignInErrors, Unknown = 0, Canceled, InvalidResponse, NotHandled, Failed);

struct AppleUser {
  std::string user_id;
  std::optional<std::string> name;
  std::optional<std::string> email;
};

struct AppleSignInLoginEventArgs {
  platform::AppleCredential apple_id_credential;
};

struct AppleSignInErrorEventArgs {
  AppleSignInErrors error = AppleSignInErrors::Unknown;
  std::string error_message;
};

// Sign in with Apple. Every event names its sender first, and any callback may be empty.
class IAppleSignIn {
 public:
  template <class... Args>
  using Event = support::Signal<IAppleSignIn&, const Args&...>;
  using Action = std::function<void()>;

  virtual ~IAppleSignIn() = default;

  virtual Event<AppleSignInLoginEventArgs>& OnLoggedIn() = 0;
  virtual Event<AppleSignInErrorEventArgs>& OnError() = 0;
  virtual Event<>& OnLoggedOut() = 0;
  virtual Event<>& OnInitComplete() = 0;
  virtual Event<>& OnCredentialsRevoked() = 0;

  virtual void Initialize() = 0;
  // Tries the credentials the device holds, then asks the player. An answer that belongs to another
  // attempt ends this one with no callback.
  virtual void Login(Action success = {}, std::function<void(bool cancelled)> failure = {}) = 0;
  // Only here: Apple is not told, and GetMe keeps its answer.
  virtual void Logout(Action success = {}, Action failure = {}) = 0;
  virtual void GetIdCredentialState(
      std::function<void(platform::AppleCredentialState)> success = {}, Action failure = {}) = 0;

  virtual bool IsBound() const = 0;
  virtual bool IsSupported() const = 0;
  virtual std::optional<AppleUser> GetMe() const = 0;
};

class IAppleSignInService : public virtual framework::IService, public IAppleSignIn {
 public:
  static constexpr std::string_view kTypeName = "IAppleSignInService";
};

}  // namespace duovex::contracts
