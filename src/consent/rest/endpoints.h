/*
 * Lists the server's operations as constants that tie a path to its request type, reply type, time
 * limit and signature rule. The client's Post takes one of them and deduces the types from it, so
 * a request of an unrelated type does not compile.
 */
#pragma once

#include <string_view>

#include "consent/rest/requests.h"
#include "consent/rest/responses.h"

// The consent server's operations.
namespace duovex::consent::endpoint {

// 20 seconds or 3. Start-up waits for the legal version, so that has the short one.
enum class Timeout { Long, Short };
// Skip leaves out only the signature; the reply must still be a JSON object that fits the response
// type.
enum class Check { Signature, Skip };

template <class Request, class Response = UserDataResponse>
struct Endpoint {
  // Appended to the host and "/v2", so it begins with a slash.
  std::string_view path;
  Timeout timeout = Timeout::Long;
  Check check = Check::Signature;
};

inline constexpr Endpoint<AcceptToSRequest> kAcceptToS{"/accept"};
inline constexpr Endpoint<AcceptConsentRequest> kAcceptConsent{"/consent/accept"};
inline constexpr Endpoint<DenyConsentRequest> kDenyConsent{"/consent/deny"};
// Accepting and denying post the same fields, so the path alone tells them apart.
inline constexpr Endpoint<CCPAStatusRequest> kAcceptCCPA{"/ccpa/accept"};
inline constexpr Endpoint<CCPAStatusRequest> kDenyCCPA{"/ccpa/deny"};
inline constexpr Endpoint<CCPAStatusAdjustRequest> kDenyCCPAAdjust{"/ccpa/adjust/delete"};
inline constexpr Endpoint<ShowPersonalDataRequestRequest> kShowPersonalDataRequest{
    "/personal-data/show"};
inline constexpr Endpoint<VerifyEmailForShowPersonalDataRequest> kVerifyEmailForShowPersonalData{
    "/personal-data/verify-email"};
inline constexpr Endpoint<DeletePersonalDataRequestRequest> kDeletePersonalDataRequest{
    "/personal-data/delete"};
inline constexpr Endpoint<GetTextRequest, GetTextResponse> kGetText{"/get-text"};
// The fields are set by position, so the default Long is spelled out to reach the check.
inline constexpr Endpoint<GetLanguageContentRequest, GetLanguageContentResponse>
    kGetLanguageContent{"/get-language-content", Timeout::Long, Check::Skip};
inline constexpr Endpoint<GetUserDataRequest> kGetUserData{"/get-user-data"};
inline constexpr Endpoint<GetLastAmendedLegalRequest, GetLastAmendedLegalResponse>
    kGetLastAmendedLegal{"/legal/amended", Timeout::Short};
inline constexpr Endpoint<AgeGateDataRequest> kAgeGateData{"/age-gate-data", Timeout::Short};

}  // namespace duovex::consent::endpoint
