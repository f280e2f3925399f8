/*
 * Collects, as compile-time constants, the context keys, the status and reason words and the
 * client's error codes that the A/B code uses. The words are compared with the server's replies
 * and sent back to it as they stand, so a changed spelling breaks the match.
 */
#pragma once

namespace duovex::online {

// The words that the A/B client and its server share, and the keys of its settings.
namespace ABTestServiceConsts {

inline constexpr char kServiceModuleName[] = "AB-API";
inline constexpr char kSdkVersion[] = "4.2.2";

namespace Context {
inline constexpr char kName[] = "ctx/abservice";
inline constexpr char kForceDisable[] = "forcedisable";                      // bool
// ABTestServiceContextDef::Validate() reports a value of another type, a plain int for instance.
inline constexpr char kRegisterTimeLimit[] = "registertestcalltimelimit";    // std::int64_t seconds
inline constexpr char kImplementationPolicy[] = "testimplementationpolicy";  // TestImplPolicy
inline constexpr char kImplementations[] = "testimplementations";            // ABTestList
inline constexpr char kTimeout[] = "abservicetimeoutvalue";                  // float seconds
}  // namespace Context

namespace TestStatus {
inline constexpr char kDraft[] = "DRAFT";
// The one status in which a test that is still ASSIGNED gets accepted at start.
inline constexpr char kPublished[] = "PUBLISHED";
inline constexpr char kStopped[] = "STOPPED";
inline constexpr char kCompleted[] = "COMPLETED";
inline constexpr char kLimitReached[] = "LIMIT_REACHED";
inline constexpr char kExpired[] = "EXPIRED";
// This and USERS_RELEASED make the client drop its stored test; with the other statuses the user
// stays in it.
inline constexpr char kAborted[] = "ABORTED";
inline constexpr char kUsersReleased[] = "USERS_RELEASED";
}  // namespace TestStatus

namespace TestInstanceStatus {
// Stored for a new test until the server confirms ACCEPTED.
inline constexpr char kAssigned[] = "ASSIGNED";
inline constexpr char kAccepted[] = "ACCEPTED";
inline constexpr char kRejected[] = "REJECTED";
}  // namespace TestInstanceStatus

namespace UserType {
// Sent when registering on a first install; otherwise it is EXISTING_USER.
inline constexpr char kNewUser[] = "NEW_USER";
inline constexpr char kExistingUser[] = "EXISTING_USER";
}  // namespace UserType

namespace TestRejectReason {
inline constexpr char kUnknown[] = "UNKNOWN";
inline constexpr char kTimeout[] = "TIMEOUT";
inline constexpr char kAlreadyInTest[] = "ALREADY_IN_TEST";
inline constexpr char kHttpError[] = "HTTP_ERROR";
inline constexpr char kInvalidJson[] = "INVALID_JSON";
inline constexpr char kInvalidVariant[] = "INVALID_VARIANT";
inline constexpr char kNoClientTestInstanceImpl[] = "NO_CLIENT_TEST_INSTANCE_IMPL";
// Has no error code of its own: a refusal for this reason reports kNoClientTestInstanceImpl to the
// listeners.
inline constexpr char kClientForcedToReject[] = "CLIENT_FORCED_TO_REJECT";
}  // namespace TestRejectReason

namespace ClientErrorCodes {
// These go to the listeners of a failed registration, while the reject reasons go to the server. A
// failed register call passes on the code from its error response instead.
inline constexpr int kUnknown = 900;
inline constexpr int kTimeout = 901;
inline constexpr int kAlreadyInTest = 902;
inline constexpr int kHttpError = 903;
inline constexpr int kInvalidJson = 904;
inline constexpr int kInvalidVariant = 905;
inline constexpr int kNoClientTestInstanceImpl = 906;
}  // namespace ClientErrorCodes

}  // namespace ABTestServiceConsts

}  // namespace duovex::online
