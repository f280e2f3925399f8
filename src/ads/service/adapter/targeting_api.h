#pragma once

#include <string>

#include "contracts/ads/itargeting_api.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::contracts {
class IFacebook;
}

namespace duovex::ads::service {

class OmbrixLink;

// Writes into the ad engine's user context, even while ads are disabled. The SDK starts with a
// fresh context, so values from before its start are lost.
class TargetingApi : public contracts::ITargetingApi {
 public:
  explicit TargetingApi(OmbrixLink& link) : link_(link) {}

  void SetUserAuthInfo(const Text& sn_id, const Text& sn_nxid, const Text& sn_auth_token) override;
  void SetAppNetworkUserId(const Text& app_network_user_id) override;
  void SetFacebookInfo(const Text& facebook_id, const Text& token) override;
  void SetFxyInfo(const Text& fxy_id, const Text& token) override;
  void SetTorviInfo(const Text& torvi_id, const Text& token) override;
  void AddCustomTargetingParameter(const std::string& key, const std::string& value) override;
  void RemoveCustomTargetingParameter(const std::string& key) override;
  void RemoveAllCustomTargetingParameters() override;

  // Keeps the Facebook id and token in step with the player's log-in, once that service starts.
  void SubscribeToFacebook();
  void UnsubscribeFromFacebook();

 private:
  void Follow(contracts::IFacebook& facebook);
  void CopyLogin(const contracts::IFacebook& facebook);

  OmbrixLink& link_;
  support::Connections facebook_connections_;
  support::Lifetime waiting_for_facebook_;
};

}  // namespace duovex::ads::service
