/*
 * Builds a settings value by looking up one engine setting for each field.
 */
#include "consent/compliance_settings.h"

#include "engine/core/settings.h"

namespace duovex::consent {

ComplianceSettings ComplianceSettings::Load() {
  // Designated initializers must keep the order in which the struct declares its fields.
  return {.host = engine::Setting("hosts.consent"),
          .terms_of_service_url = engine::Setting("consent.termsOfService"),
          .privacy_policy_url = engine::Setting("consent.privacyPolicy"),
          .kelvra_privacy_policy_url = engine::Setting("consent.kelvraPrivacyPolicy"),
          .legal_ads_url = engine::Setting("consent.legalAds"),
          .support_url = engine::Setting("consent.support")};
}

}  // namespace duovex::consent
