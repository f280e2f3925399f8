#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "support/enum_names.h"

namespace duovex::contracts {

DUOVEX_ENUM(LoginFailureReason, None = 0, UserCancelled, RequestError, ApiNotLoggedIn,
            RequestNonceNotMatched);

struct FBUser {
  // Whether this is the player who is logged in to the registered Facebook service.
  bool IsSelf() const;

  std::optional<std::string> name;
  std::optional<std::string> id;
  std::optional<std::string> raw_data;  // The profile as JSON; friends have none.
};

// An access token or, under limited log-in, an authentication token.
class IFacebookToken {
 public:
  virtual ~IFacebookToken() = default;

  // The SDK's own token, if it is a T.
  template <class T>
  const T* GetTokenObject() const {
    return std::any_cast<T>(&Token());
  }
  virtual std::string GetTokenString() const = 0;
  virtual bool IsLimitedLoginAuthenticationToken() const = 0;

 protected:
  virtual const std::any& Token() const = 0;
};

struct FacebookLoginEventArgs {
  std::shared_ptr<const IFacebookToken> current_token;
};

struct FacebookErrorEventArgs {
  std::optional<std::string> error_message;
};

struct FacebookLoginErrorEventArgs : FacebookErrorEventArgs {
  LoginFailureReason failure_reason = LoginFailureReason::None;
};

}  // namespace duovex::contracts
