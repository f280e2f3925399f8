/*
 * Defines the bodies posted to the consent server as structs over one common base.
 * ComplianceRequest writes the shared fields and then calls DescribeOwn, where a derived request
 * adds its own; Validate works the same way, with Has testing the shared fields and then those the
 * request names. Operations that post the same fields share a struct through an alias.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "framework/net/rest/rest_base_request.h"
#include "support/text.h"

// What is posted to the consent server. An unset text goes out as null. Validate says whether a
// request is complete, but the client sends it either way.
namespace duovex::consent {

struct ComplianceRequest : framework::RestBaseRequest {
  // The system language's name, such as "English".
  Text language;

  bool Validate() const override { return Has({}); }
  // Derived requests override DescribeOwn and not this, so none can lose the common fields or the
  // language.
  void Describe(framework::JsonFields& fields) override {
    RestBaseRequest::Describe(fields);
    DescribeOwn(fields("language", language));
  }

 protected:
  // Empty and not pure, because ComplianceRequest is itself posted for operations without fields
  // of their own.
  virtual void DescribeOwn(framework::JsonFields&) {}
  // An empty list leaves just the common test. For a ConsentRequest, an empty locale fails, while
  // a missing nxid does not matter.
  bool Has(std::initializer_list<Text> required) const {
    return RestBaseRequest::Validate() && !support::IsNullOrEmpty(language) &&
           std::ranges::none_of(required, support::IsNullOrEmpty);
  }
};

using AcceptToSRequest = ComplianceRequest;
using GetLastAmendedLegalRequest = ComplianceRequest;

struct ConsentRequest : ComplianceRequest {
  Text locale;
  Text nxid;

  bool Validate() const override { return Has({locale}); }
  void DescribeOwn(framework::JsonFields& fields) override {
    fields("locale", locale)("nxid", nxid);
  }
};
using AcceptConsentRequest = ConsentRequest;
using DenyConsentRequest = ConsentRequest;

// Keeps the base's Validate, so a missing nxid still counts as complete.
struct CCPAStatusRequest : ComplianceRequest {
  Text nxid;

  void DescribeOwn(framework::JsonFields& fields) override { fields("nxid", nxid); }
};

struct CCPAStatusAdjustRequest : ComplianceRequest {
  Text idfa;
  Text idfv;

  // Only idfa is required; idfv may be missing.
  bool Validate() const override { return Has({idfa}); }
  void DescribeOwn(framework::JsonFields& fields) override { fields("idfa", idfa)("idfv", idfv); }
};

struct ShowPersonalDataRequestRequest : ComplianceRequest {
  Text email;

  bool Validate() const override { return Has({email}); }
  void DescribeOwn(framework::JsonFields& fields) override { fields("email", email); }
};
using GetUserDataRequest = ShowPersonalDataRequestRequest;

struct VerifyEmailForShowPersonalDataRequest : ComplianceRequest {
  Text email;
  Text email_verification_code;

  bool Validate() const override { return Has({email, email_verification_code}); }
  void DescribeOwn(framework::JsonFields& fields) override {
    fields("email", email)("emailVerificationCode", email_verification_code);
  }
};

// PlayerDeletion keeps this request's JSON in its mark on the disk, and a later start reads it
// back to send it again. Renaming a field here would therefore also affect marks already written.
struct DeletePersonalDataRequestRequest : ComplianceRequest {
  Text locale;
  // Has no unset state, unlike the GDPR answer: a player who never accepted goes out as false.
  bool tos_status = false;
  // Null when the player never answered.
  std::optional<bool> gdpr_status;
  Text nxid;

  bool Validate() const override { return Has({locale}); }
  void DescribeOwn(framework::JsonFields& fields) override {
    fields("locale", locale)("tosStatus", tos_status)("gdprStatus", gdpr_status)("nxid", nxid);
  }
};

struct GetTextRequest : ComplianceRequest {
  Text text_key;
  Text hash;

  // The hash is optional; only the key is needed.
  bool Validate() const override { return Has({text_key}); }
  void DescribeOwn(framework::JsonFields& fields) override {
    fields("textKey", text_key)("hash", hash);
  }
};

struct GetLanguageContentRequest : ComplianceRequest {
  Text hash;

  void DescribeOwn(framework::JsonFields& fields) override { fields("hash", hash); }
};

// The age and its time travel as text, and Validate tests only that they are there, not that they
// make sense. A missing nxid is allowed.
struct AgeGateDataRequest : ComplianceRequest {
  Text age_collected_time;
  Text age_input;
  Text country_code;
  Text nxid;

  bool Validate() const override { return Has({age_collected_time, age_input, country_code}); }
  void DescribeOwn(framework::JsonFields& fields) override {
    fields("ageCollectedTime", age_collected_time)("ageInput", age_input);
    fields("countryCode", country_code)("nxid", nxid);
  }
};

}  // namespace duovex::consent
