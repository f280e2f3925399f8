#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/json/json.h"
#include "framework/logging/logger.h"
#include "framework/net/http/ihttp_adapter.h"
#include "framework/net/net_extensions.h"
#include "framework/net/rest/rest_adapter_data.h"
#include "framework/net/rest/rest_base_request.h"
#include "framework/net/rest/rest_base_response.h"
#include "framework/net/rest/rest_consts.h"
#include "support/lifetime.h"

namespace duovex::framework {

// The base of the JSON REST clients. A call ends in exactly one of its two handlers, in a later
// frame, unless the client is destroyed first. An empty path or an environment without a base URL
// throws instead. A reply's status is not examined: "error" in a 200 reply goes to the success
// handler.
//
//   Post<RegisterReply>(request, "/register", on_success, on_error);
class AbstractApiAdapter {
 public:
  virtual ~AbstractApiAdapter() = default;

 protected:
  // `class_name` is the dotted name that logs and errors show. The transport is as a rule
  // std::make_unique<EngineWebRequestHttpAdapter>(timeout_seconds).
  AbstractApiAdapter(std::string_view class_name, RestAdapterData adapter_data,
                     std::shared_ptr<IHttpAdapter> http_adapter);

  template <std::derived_from<RestBaseResponse> Response>
  void Get(std::string_view path, const QueryParams& parameters,
           InternalSuccessHandler<Response> on_success, InternalErrorHandler on_error,
           bool skip_validation = false) {
    Send("GET", path, parameters, "",
         MakeCall(std::move(on_success), std::move(on_error), skip_validation));
  }

  template <std::derived_from<RestBaseResponse> Response, class Request>
  void Post(const Request& request, std::string_view path,
            InternalSuccessHandler<Response> on_success, InternalErrorHandler on_error,
            bool skip_validation = false) {
    Send("POST", path, {}, Json::Serialize(request),
         MakeCall(std::move(on_success), std::move(on_error), skip_validation));
  }

  template <std::derived_from<RestBaseResponse> Response, class Request>
  void Put(const Request& request, std::string_view path,
           InternalSuccessHandler<Response> on_success, InternalErrorHandler on_error,
           bool skip_validation = false) {
    Send("PUT", path, {}, Json::Serialize(request),
         MakeCall(std::move(on_success), std::move(on_error), skip_validation));
  }

  bool ValidateApiSuccessResponse(const RestBaseResponse* response, bool skip_validation) const;
  void LogRequest(std::string_view http_method, std::string_view url, std::string_view request_data,
                  std::string_view sdk_version) const;
  void LogResponse(std::string_view url, std::string_view response_data, HttpError http_error,
                   std::string_view error_payload) const;

  Logger& logger_;
  RestAdapterData adapter_data_;
  std::shared_ptr<IHttpAdapter> http_adapter_;

 private:
  // A call in flight, with its reply type erased.
  struct Call {
    std::unique_ptr<RestBaseResponse> (*read)(std::string_view body);
    InternalSuccessHandler<RestBaseResponse> on_success;
    InternalErrorHandler on_error;
    bool skip_validation;
  };

  template <class Response>
  static Call MakeCall(InternalSuccessHandler<Response> on_success, InternalErrorHandler on_error,
                       bool skip_validation) {
    return {[](std::string_view body) -> std::unique_ptr<RestBaseResponse> {
              auto reply = JsonExtensions::Deserialize<Response>(body);
              return reply ? std::make_unique<Response>(std::move(*reply)) : nullptr;
            },
            [on_success = std::move(on_success)](const RestBaseResponse& reply) {
              on_success(static_cast<const Response&>(reply));
            },
            std::move(on_error), skip_validation};
  }

  void Send(std::string_view method, std::string_view path, const QueryParams& parameters,
            const std::string& body, const Call& call);
  void EnsurePathIsValid(std::string_view path) const;
  void ProcessResponse(const ResponseData& response, std::string_view url, const Call& call) const;

  support::Lifetime lifetime_;
};

}  // namespace duovex::framework
