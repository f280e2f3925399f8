/*
 * Turns a request into a signed POST and its reply into a handler call. The typed Post goes
 * through Send, which signs, picks the HTTP adapter by time limit and reports a failed or refused
 * reply as an error. A deletion takes its own path through PostDeletion and Classify, because a
 * doubtful answer must be kept apart from a refusal. Both paths check reply bodies with Read and
 * take the base address from GetApiEndpoint, whose empty result means that nothing is posted.
 */
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"

#include <exception>

#include "consent/delayed_call.h"
#include "contracts/consent/consent_contexts.h"
#include "framework/context/context.h"
#include "framework/infra/application_info.h"
#include "framework/net/http/engine_web_request_http_adapter.h"
#include "framework/net/rest/rest_utils.h"
#include "support/text.h"

namespace duovex::consent {
namespace {

using framework::RestUtils;

constexpr float kTimeoutSeconds = 20;
constexpr float kShortTimeoutSeconds = 3;
// The largest reply holds the texts of one language, about 8 KiB.
constexpr std::size_t kLargestReply = 32 << 10;

// A missing entry gives an empty secret, not a failure.
std::string ReadSharedSecret() {
  using contracts::ComplianceContext;
  return framework::Context::GetInstance()
      .GetData(ComplianceContext::kName, ComplianceContext::kHashSecretCode)
      .TryAs<std::string>()
      .value_or("");
}

// A signed request names the player, so it goes only where it was sent.
std::unique_ptr<framework::IHttpAdapter> SignedRequests(float timeout) {
  auto http = std::make_unique<framework::EngineWebRequestHttpAdapter>(timeout, kLargestReply);
  http->RefuseRedirects();
  return http;
}

// Only an answer that says the deletion was not done turns it down. A time-out, a server's fault,
// a request to wait or to go elsewhere may each come after the server deleted.
bool SaysNotDone(int status) {
  constexpr int kTimedOut = 408, kTooEarly = 425, kTooMany = 429;
  // So 400 and 404 say that it was not done, while 302, 408, 429 and 503 leave it open.
  return status >= 400 && status < 500 && status != kTimedOut && status != kTooEarly &&
         status != kTooMany;
}

}  // namespace

KelvraGamesComplianceRestAdapter::KelvraGamesComplianceRestAdapter(std::string host)
    : KelvraGamesComplianceRestAdapter(std::move(host), ReadSharedSecret()) {}

KelvraGamesComplianceRestAdapter::KelvraGamesComplianceRestAdapter(std::string host,
                                                                   std::string shared_secret)
    : host_(std::move(host)),
      shared_secret_(std::move(shared_secret)),
      http_(SignedRequests(kTimeoutSeconds)),
      http_short_timeout_(SignedRequests(kShortTimeoutSeconds)) {}

void KelvraGamesComplianceRestAdapter::Send(std::string_view path, endpoint::Timeout timeout,
                                            ComplianceRequest& request, Deliver deliver,
                                            ErrorHandler on_error) {
  // Calling an empty std::function throws, so a missing handler becomes one that does nothing.
  if (!on_error) on_error = [](auto&&...) {};
  const std::string base = GetApiEndpoint();
  if (base.empty()) {
    // Delayed even though the outcome is known, so that the handler does not run inside the
    // caller's own call. The guard drops it if the client goes first.
    return DelayedCall(0, lifetime_.Guard([on_error] {
      on_error(RestUtils::CreateGenericResponseParseError("No consent server is configured."), "");
    }));
  }

  // Signing must come before ToJson: the adapter is given only the address and the body, so the
  // header has to be in the body.
  Sign(request);
  // A failed request is reported as such and its body never reaches `deliver`. When `deliver`
  // refuses the body, the error carries an excerpt, and the handler still gets the whole body.
  const auto on_answer = [deliver, on_error](const framework::ResponseData& answer) {
    if (const auto error = RestUtils::ParseErrorResponse(answer)) {
      on_error(*error, answer.body);
    } else if (!deliver(answer.body)) {
      on_error(RestUtils::CreateGenericResponseParseError(support::Excerpt(answer.body)),
               answer.body);
    }
  };
  // The time limit is fixed when an adapter is made, hence the two.
  auto& http = timeout == endpoint::Timeout::Short ? http_short_timeout_ : http_;
  http->Post(base + std::string(path), request.ToJson(), on_answer);
}

// The hash is made over these seven common fields, so one routine serves every request type.
// Changing one of them afterwards, such as the timestamp, leaves a header that no longer matches.
void KelvraGamesComplianceRestAdapter::Sign(ComplianceRequest& request) const {
  request.header = RestUtils::CreateHeaderHash(
      shared_secret_,
      {request.app_id, request.app_version, request.language, request.platform,
       std::to_string(request.request_timestamp), request.sdk_version, request.user_id});
}

// PlayerDeletion exempts exactly this address from its hold on the network, so PostDeletion must
// post to the same one.
std::string KelvraGamesComplianceRestAdapter::DeletionUrl() const {
  const std::string base = GetApiEndpoint();
  return base.empty() ? "" : base + std::string(endpoint::kDeletePersonalDataRequest.path);
}

void KelvraGamesComplianceRestAdapter::PostDeletion(DeletePersonalDataRequestRequest request,
                                                    std::function<void(DeletionAnswer)> done) {
  const std::string url = DeletionUrl();
  // No server is None and not Refused, so PlayerDeletion keeps the deletion owed instead of
  // dropping its mark.
  if (url.empty()) return DelayedCall(0, lifetime_.Guard([done] { done(DeletionAnswer::None); }));
  Sign(request);
  http_->Post(url, request.ToJson(),
              [this, done](const framework::ResponseData& answer) { done(Classify(answer)); });
}

DeletionAnswer KelvraGamesComplianceRestAdapter::Classify(
    const framework::ResponseData& answer) const {
  using framework::HttpError;
  // A successful status is not enough: a body that Read refuses gives None, and the deletion is
  // asked for again at a later start.
  if (answer.error_type == HttpError::None) {
    UserDataResponse response;
    return Read(answer.body, endpoint::Check::Signature, response) ? DeletionAnswer::Deleted
                                                                   : DeletionAnswer::None;
  }
  // Must come before the test for a refusal: 410 lies in the 4xx range that SaysNotDone accepts,
  // and would otherwise count as Refused.
  if (answer.status_code == kPlayerUnknown) return DeletionAnswer::Deleted;
  const bool refused = answer.error_type == HttpError::Client && SaysNotDone(answer.status_code);
  return refused ? DeletionAnswer::Refused : DeletionAnswer::None;
}

// On false, `response` may already be filled, since the signature is checked on the parsed fields;
// callers must not use it then.
bool KelvraGamesComplianceRestAdapter::Read(const std::string& body, endpoint::Check check,
                                            framework::RestBaseResponse& response) const {
  const auto json = support::ParseJson(body);
  if (!json || !json->is_object()) return false;
  try {
    framework::FromJsonValue(*json, response);
  } catch (const std::exception&) {
    return false;
  }
  if (check == endpoint::Check::Signature &&
      !framework::RestAdapterHelper::ValidateApiResponse(&response, shared_secret_)) {
    return false;
  }
  // Filled in only after the check, so that the signature is tested against the status that the
  // server sent.
  if (support::IsNullOrEmpty(response.status)) {
    response.status = framework::RestConsts::kPayloadKeyResponseStatusSuccess;
  }
  return true;
}

// Outside Staging and Production the result is empty even with a host set, so other environments
// reach no server.
std::string KelvraGamesComplianceRestAdapter::GetApiEndpoint() const {
  const framework::Environment environment = framework::ApplicationInfo::Environment();
  const bool served = environment == framework::Environment::Staging ||
                      environment == framework::Environment::Production;
  return served && !host_.empty() ? host_ + "/v2" : "";
}

}  // namespace duovex::consent
