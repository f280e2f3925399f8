#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "consent/rest/endpoints.h"
#include "framework/net/http/ihttp_adapter.h"
#include "framework/net/rest/rest_consts.h"
#include "support/lifetime.h"

namespace duovex::consent {

// Both also get the reply's body as it came.
template <class Response>
using SuccessHandler = framework::InternalApiSuccessHandler<Response>;
using ErrorHandler = framework::InternalApiErrorHandler;

// What the server made of a deletion. It holds nothing more of a player it says it never knew.
// An answer that fails the check is no answer: it may well have deleted.
enum class DeletionAnswer { Deleted, Refused, None };

// The consent server's client: signs a request, posts it, and checks the reply's signature. It
// holds no consent state, never retries and logs nothing. Main thread only.
class KelvraGamesComplianceRestAdapter {
 public:
  // The status with which the server says that it holds nothing of the player to delete.
  static constexpr int kPlayerUnknown = 410;
  // The status with which the server turns down an e-mail code that is not the one it sent.
  static constexpr int kWrongCode = 400;

  // Takes the shared secret from the start-up context.
  explicit KelvraGamesComplianceRestAdapter(std::string host);
  KelvraGamesComplianceRestAdapter(std::string host, std::string shared_secret);

  // Where the deletion goes; empty when there is no server to ask.
  std::string DeletionUrl() const;
  // `done` runs in a later frame, unless the client is gone by then.
  void PostDeletion(DeletePersonalDataRequestRequest request,
                    std::function<void(DeletionAnswer)> done);

  // Exactly one handler runs, in a later frame, unless the client is gone by then.
  template <class Request, class Response>
  void Post(const endpoint::Endpoint<Request, Response>& endpoint,
            std::type_identity_t<Request> request,
            std::type_identity_t<SuccessHandler<Response>> on_success, ErrorHandler on_error) {
    const auto deliver = [this, check = endpoint.check, on_success](const std::string& body) {
      Response response;
      if (!Read(body, check, response)) return false;
      if (on_success) on_success(response, body);
      return true;
    };
    Send(endpoint.path, endpoint.timeout, request, deliver, std::move(on_error));
  }

 private:
  // Returns false for a body that it refuses.
  using Deliver = std::function<bool(const std::string& body)>;

  void Send(std::string_view path, endpoint::Timeout timeout, ComplianceRequest& request,
            Deliver deliver, ErrorHandler on_error);
  void Sign(ComplianceRequest& request) const;
  DeletionAnswer Classify(const framework::ResponseData& answer) const;
  bool Read(const std::string& body, endpoint::Check check,
            framework::RestBaseResponse& response) const;
  // Empty when there is no server to ask.
  std::string GetApiEndpoint() const;

  std::string host_;
  std::string shared_secret_;
  std::unique_ptr<framework::IHttpAdapter> http_;
  std::unique_ptr<framework::IHttpAdapter> http_short_timeout_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::consent
