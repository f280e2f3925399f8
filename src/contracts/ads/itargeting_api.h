#pragma once

#include <optional>
#include <string>

namespace duovex::contracts {

// Tells the ad SDK who the player is. A missing value clears what was set before.
class ITargetingApi {
 public:
  using Text = std::optional<std::string>;

  virtual ~ITargetingApi() = default;

  virtual void SetUserAuthInfo(const Text& sn_id, const Text& sn_nxid,
                               const Text& sn_auth_token) = 0;
  virtual void SetAppNetworkUserId(const Text& app_network_user_id) = 0;
  virtual void SetFacebookInfo(const Text& facebook_id, const Text& token) = 0;
  virtual void SetFxyInfo(const Text& fxy_id, const Text& token) = 0;
  virtual void SetTorviInfo(const Text& torvi_id, const Text& token) = 0;

  virtual void AddCustomTargetingParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveCustomTargetingParameter(const std::string& key) = 0;
  virtual void RemoveAllCustomTargetingParameters() = 0;
};

}  // namespace duovex::contracts
