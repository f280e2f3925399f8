#pragma once

#include <string>

namespace duovex::consent {

// The addresses that differ from one deployment to the next.
struct ComplianceSettings {
  // From the engine's settings: "hosts.consent" and the "consent.*" pages.
  static ComplianceSettings Load();

  // Scheme, host and port of the consent server. Empty, every request fails.
  std::string host;
  std::string terms_of_service_url;
  std::string privacy_policy_url;
  std::string kelvra_privacy_policy_url;
  std::string legal_ads_url;
  std::string support_url;
};

}  // namespace duovex::consent
