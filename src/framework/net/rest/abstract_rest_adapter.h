#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/json/json.h"
#include "framework/logging/logger.h"
#include "framework/net/rest/rest_adapter_data.h"
#include "framework/net/rest/rest_base_request.h"
#include "framework/net/rest/rest_base_response.h"
#include "framework/net/rest/rest_consts.h"
#include "support/lifetime.h"

namespace duovex::framework {

// The older, quieter base of REST clients; new ones take AbstractApiAdapter. It logs no calls,
// checks no path, and hands the answer's body to both handlers.
class AbstractRestAdapter {
 public:
  virtual ~AbstractRestAdapter() = default;

 protected:
  AbstractRestAdapter(std::string_view class_name, UrlMapping environment_url_map,
                      std::string shared_s, bool disable_response_validation,
                      std::shared_ptr<IHttpAdapter> http_adapter);

  std::optional<std::string> GetApiUrl() const;
  // Nothing for an empty path.
  std::optional<std::string> GetApiMethodEndpointUrl(std::string_view method_endpoint) const;

  bool ValidateApiSuccessResponse(const RestBaseResponse* response, std::string_view shared_secret,
                                  bool skip_validation) const;

  // Sets the request's platform before sending it.
  template <std::derived_from<RestBaseResponse> Response>
  void DoHttpAdapterPOST(RestBaseRequest& request, std::string_view path,
                         InternalApiSuccessHandler<Response> on_success,
                         InternalApiErrorHandler on_error, bool skip_validation = false) {
    SendPost(request, path, MakeCall(std::move(on_success), std::move(on_error), skip_validation));
  }

  template <std::derived_from<RestBaseResponse> Response>
  void DoHttpAdapterGET(std::string_view path, InternalApiSuccessHandler<Response> on_success,
                        InternalApiErrorHandler on_error, bool skip_validation = false) {
    SendGet(path, MakeCall(std::move(on_success), std::move(on_error), skip_validation));
  }

  Logger& logger_;
  std::shared_ptr<IHttpAdapter> http_adapter_;

 private:
  struct Call {
    // Null for a body that is not such a reply.
    std::unique_ptr<RestBaseResponse> (*read)(std::string_view body);
    InternalApiSuccessHandler<RestBaseResponse> on_success;
    InternalApiErrorHandler on_error;
    bool skip_validation;
  };

  template <class Response>
  static std::unique_ptr<RestBaseResponse> Read(std::string_view body) {
    try {
      auto reply = Json::Deserialize<std::optional<Response>>(body);
      return reply ? std::make_unique<Response>(std::move(*reply)) : nullptr;
    } catch (const JsonException&) {
      return nullptr;
    }
  }

  template <class Response>
  static Call MakeCall(InternalApiSuccessHandler<Response> on_success,
                       InternalApiErrorHandler on_error, bool skip_validation) {
    auto typed = [on_success](const RestBaseResponse& reply, const std::string& body) {
      on_success(static_cast<const Response&>(reply), body);
    };
    return {&Read<Response>, std::move(typed), std::move(on_error), skip_validation};
  }

  void SendPost(RestBaseRequest& request, std::string_view path, const Call& call);
  void SendGet(std::string_view path, const Call& call);
  HttpResponseHandler HandlerFor(const Call& call) const;
  void ProcessResponse(const ResponseData& response, const Call& call) const;

  UrlMapping env_url_map_;
  std::string shared_s_;
  bool disable_response_validation_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::framework
