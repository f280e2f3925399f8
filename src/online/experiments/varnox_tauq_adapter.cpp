/*
 * Signs and posts a request for assignments to TAUQ and sorts the answer into success or error.
 * GetAssignments fills in the identity fields, serializes the message and posts it with headers
 * from HeadersFor; the answer goes to on_success only if the transfer succeeded and the body
 * parses, and otherwise through ErrorOf to on_error. The signing key is read from the context for
 * each request, so it must be there before the first call but can change later.
 */
#include "online/experiments/varnox_tauq_adapter.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "framework/context/context.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/json/json.h"
#include "framework/net/rest/rest_consts.h"
#include "framework/net/rest/rest_utils.h"
#include "online/callbacks.h"
#include "online/rest_support.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::online {
namespace {

using framework::ResponseData;
using framework::RestUtils;

constexpr char kClassName[] =
    "KelvraGames.Framework.Services.CRM.VarnoxTAUQ.Adapters.VarnoxTAUQAdapter";
constexpr char kEndpoint[] = "get-assignments";
constexpr int kUnknownError = framework::RestConsts::RemoteCoreErrorCodes::kUnknown;

std::string KeyPart(const char* key) {
  return framework::Context::GetInstance()
      .GetData(VarnoxCRMContext::kName, key)
      .TryAs<std::string>()
      .value_or("");
}

// The local clock's reading a day from now, counted as if it were UTC.
std::int64_t TokenExpiry() {
  const support::DateTime expiry = engine::Time::LocalNow() + std::chrono::hours(24);
  // With an offset of zero, a clock at 1,000,000 gives 1,000,000 + 86,400 = 1,086,400.
  return expiry.UnixSeconds() + expiry.UtcOffset().count();
}

template <class T>
std::optional<T> TryRead(const std::string& json) {
  // Only JSON errors become an empty result; other exceptions pass through to the caller.
  try {
    return framework::Json::Deserialize<std::optional<T>>(json);
  } catch (const framework::JsonException&) {
    return std::nullopt;
  }
}

// The order of the tests matters: no transport error means that the body was unreadable, as
// GetAssignments then calls this only after a failed parse. An error message such as
// {"errorCode":7,"errorMessage":"x"} is read as the server's error; one that is not JSON, such as
// "timeout", gives the unknown code with the body as its text.
TAUQErrorResponse ErrorOf(const ResponseData& answer) {
  if (answer.error_type == framework::HttpError::None) return {kUnknownError, "INVALID_JSON"};
  if (answer.error_message.empty()) return {kUnknownError, "UNKNOWN"};
  return TryRead<TAUQErrorResponse>(answer.error_message)
      .value_or(TAUQErrorResponse{kUnknownError, answer.body});
}

}  // namespace

// An override other than "production" gives way to the default, which is also "production"; thus
// the "development" that TAUQService passes goes out as "production".
VarnoxTAUQAdapter::VarnoxTAUQAdapter(std::string app_id, std::string client_id,
                                     const std::string& environment_override, float timeout_seconds)
    : app_id_(std::move(app_id)),
      client_id_(std::move(client_id)),
      environment_(VarnoxTAUQUtils::IsValidEnvironmentName(environment_override)
                       ? environment_override
                       : VarnoxTAUQUtils::GetDefaultEnvironment()),
      http_(MakeHttpAdapter(timeout_seconds, kListReply)),
      logger_(framework::Logger::Factory::Create(kClassName)) {}

void VarnoxTAUQAdapter::GetAssignments(const std::string& id, const std::string& nxid,
                                       TAUQGetAssignmentsRequest request,
                                       const SuccessHandler& on_success,
                                       const ErrorHandler& on_error) {
  if (KeyPart(VarnoxCRMContext::kKeySharedSecret).empty()) {
    return Call(on_error, id, TAUQErrorResponse{kUnknownError, "UNKNOWN"},
                "There is no shared secret to sign the request with.");
  }
  // Overwrites what the caller set in these fields, while the request key and timestamp stay as
  // they came.
  request.app_id = app_id_;
  request.client_id = client_id_;
  request.player_id = request.varnox_id = nxid;
  request.environment = environment_;

  const std::string url = ParentApiUrl("/optimize/v3/assignments");
  const std::string body = framework::Json::Serialize(request);
  logger_.Info(RestUtils::CreateCallLogString(kClassName, "POST", kEndpoint, url, body, "0"));

  // Copies the id, URL and handlers, since the answer can arrive after the parameters are gone.
  const auto on_answer = [=, this](const ResponseData& answer) {
    logger_.Info(RestUtils::CreateResponseLogString(kClassName, kEndpoint, url, answer.body,
                                                    answer.error_type, answer.error_message));
    if (answer.error_type == framework::HttpError::None) {
      if (const auto reply = TryRead<TAUQGetAssignmentsResponse>(answer.body))
        return Call(on_success, id, *reply, answer.body);
    }
    Call(on_error, id, ErrorOf(answer), answer.error_message);
  };
  http_->Post(url, body, lifetime_.Guard(on_answer), /*include_http_headers_in_callback=*/false,
              HeadersFor(nxid));
}

framework::HttpHeaders VarnoxTAUQAdapter::HeadersFor(const std::string& nxid) const {
  // Built once and used both for the signature and in the token, because a second reading of the
  // clock could give another expiry and the two would no longer match.
  const std::string message = support::Format("kelvra|{0}|{1}|{2}", nxid, app_id_, TokenExpiry());
  const std::string key =
      KeyPart(VarnoxCRMContext::kKeySharedSecret) + "|" + KeyPart(VarnoxCRMContext::kKeySeed);
  const std::string signature = support::ToHex(framework::HmacSha256(message, key));
  // The hex signature contains no "|", so the first one in the decoded token marks its end: 64 hex
  // digits, then "|kelvra|N1|A1|1086400" for NXID N1 and app A1.
  return {{"Authorization", "token " + framework::EncodeBase64(signature + "|" + message)},
          {"app-id", app_id_},
          {"auth-type", "user"},
          {"content-type", "application/json"}};
}

}  // namespace duovex::online
