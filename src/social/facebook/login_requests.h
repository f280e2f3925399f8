#pragma once

#include <functional>
#include <optional>
#include <string>

#include "contracts/social/facebook_types.h"
#include "platform/facebook/ifacebook_sdk.h"

// A log-in has no owner: it starts at once and lasts until exactly one of its callbacks has run.
namespace duovex::social::requests {

struct Login {
  platform::IFacebookSdk::Permissions scope;
  // A limited log-in is sent with a new nonce, which its answer must carry.
  bool limited = false;
  std::function<void()> success;
  std::function<void(contracts::LoginFailureReason, const std::optional<std::string>& error)>
      failure;
};

void LoginWithReadPermissions(platform::IFacebookSdk& sdk, const Login& login);
void LoginWithPublishPermissions(platform::IFacebookSdk& sdk, const Login& login);

}  // namespace duovex::social::requests
