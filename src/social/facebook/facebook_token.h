/*
 * Lets callers handle the access token of a standard log-in and the authentication token of a
 * limited one through one interface. The constructor used decides which kind is held, and the
 * methods find out by asking for the object by type.
 */
#pragma once

#include <any>
#include <string>

#include "contracts/social/facebook_types.h"
#include "platform/facebook/ifacebook_sdk.h"

namespace duovex::social {

class FacebookToken : public contracts::IFacebookToken {
 public:
  explicit FacebookToken(const platform::FacebookAccessToken& token) : token_(token) {}
  explicit FacebookToken(const platform::FacebookAuthenticationToken& token) : token_(token) {}

  std::string GetTokenString() const override {
    return IsLimitedLoginAuthenticationToken()
               ? GetTokenObject<platform::FacebookAuthenticationToken>()->token_string
               : GetTokenObject<platform::FacebookAccessToken>()->token_string;
  }
  bool IsLimitedLoginAuthenticationToken() const override {
    return GetTokenObject<platform::FacebookAuthenticationToken>() != nullptr;
  }

 private:
  const std::any& Token() const override { return token_; }

  // Holds its own copy, so a later token change in the SDK does not alter this one.
  std::any token_;
};

}  // namespace duovex::social
