/*
 * Declares the picture plugin, which ties a Facebook service, its SDK and a cache of sprites
 * together. The service tells who the player is and which kind of log-in is active, and the SDK
 * serves the downloads.
 */
#pragma once

#include "contracts/social/facebook_plugins.h"
#include "platform/facebook/ifacebook_sdk.h"
#include "social/facebook/user_cache.h"
#include "support/lifetime.h"

namespace duovex::social {

// The Facebook service's profile pictures.
class PictureImplementation : public contracts::IFacebookPicturePlugin {
 public:
  PictureImplementation(contracts::IFacebookService& service, platform::IFacebookSdk& sdk)
      : service_(service), sdk_(sdk) {}

  contracts::IFacebookService& Service() const override { return service_; }

  void WarmupCache(const std::vector<std::string>& user_ids) override;
  void GetMyPicture(PictureCallback success, Action failure) override;
  void GetPicture(const std::string& user_id, PictureCallback success, Action failure) override;

 private:
  // Neither the service nor the SDK is owned, so both must outlive this object.
  contracts::IFacebookService& service_;
  platform::IFacebookSdk& sdk_;
  // Filled after a successful download; a failed one leaves no entry, so the next call asks again.
  UserCache<engine::Sprite> picture_cache_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::social
