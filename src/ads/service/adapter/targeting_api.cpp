#include "ads/service/adapter/targeting_api.h"

#include "ads/service/adapter/ombrix_link.h"
#include "contracts/social/ifacebook_service.h"
#include "framework/services/service_locator.h"

namespace duovex::ads::service {

void TargetingApi::SetUserAuthInfo(const Text& sn_id, const Text& sn_nxid,
                                   const Text& sn_auth_token) {
  if (link_.facade) link_.facade->SetUserAuthInfo(sn_id, sn_nxid, sn_auth_token);
}

void TargetingApi::SetAppNetworkUserId(const Text& app_network_user_id) {
  if (link_.facade) link_.facade->Context().User().SetAppNetworkUserId(app_network_user_id);
}

void TargetingApi::SetFacebookInfo(const Text& facebook_id, const Text& token) {
  if (link_.facade) link_.facade->SetUserFacebook(facebook_id, token);
}

void TargetingApi::SetFxyInfo(const Text& fxy_id, const Text& token) {
  if (link_.facade) link_.facade->SetUserFyx(fxy_id, token);
}

void TargetingApi::SetTorviInfo(const Text& torvi_id, const Text& token) {
  if (link_.facade) link_.facade->SetUserTorvi(torvi_id, token);
}

void TargetingApi::AddCustomTargetingParameter(const std::string& key, const std::string& value) {
  if (link_.facade) link_.facade->AddCustomTargetingParameter(key, value);
}

void TargetingApi::RemoveCustomTargetingParameter(const std::string& key) {
  if (link_.facade) link_.facade->RemoveCustomTargetingParameter(key);
}

void TargetingApi::RemoveAllCustomTargetingParameters() {
  if (link_.facade) link_.facade->Context().User().RemoveAllCustomTargetingParameters();
}

void TargetingApi::SubscribeToFacebook() {
  link_.logger.Debug("Subscribing to FacebookService for Advertising Targeting");
  framework::ServiceLocator::Instance().GetServiceAsync<contracts::IFacebookService>(
      waiting_for_facebook_.Guard([this](contracts::IFacebook& facebook) { Follow(facebook); }));
}

void TargetingApi::Follow(contracts::IFacebook& facebook) {
  if (facebook.IsLoggedIn()) CopyLogin(facebook);
  if (!facebook_connections_.Empty()) return;
  facebook_connections_ +=
      facebook.OnLoggedIn().connect([this](auto& sender, const auto&) { CopyLogin(sender); });
  facebook_connections_ +=
      facebook.OnLoggedOut().connect([this](auto&) { SetFacebookInfo({}, {}); });
  link_.logger.Debug("Subscribing SUCCESS to FacebookService for Advertising Targeting");
}

void TargetingApi::CopyLogin(const contracts::IFacebook& facebook) {
  const auto token = facebook.GetCurrentToken();
  SetFacebookInfo(facebook.GetUserId(), token ? token->GetTokenString() : Text());
}

void TargetingApi::UnsubscribeFromFacebook() {
  link_.logger.Debug("Unsubscribing from FacebookService for Advertising Targeting");
  waiting_for_facebook_.Renew();
  if (facebook_connections_.Empty()) return;
  facebook_connections_.Clear();
  link_.logger.Debug("Unsubscribing SUCCESS from FacebookService for Advertising Targeting");
}

}  // namespace duovex::ads::service
