#include "framework/net/http/engine_messages.h"

#include <cmath>
#include <utility>

namespace duovex::framework {

engine::HttpRequest CreateEngineWebRequest(const RequestData& request) {
  return {.method = support::EnumName(request.method),
          .url = request.url,
          .headers = {request.headers.begin(), request.headers.end()},
          .body = request.body,
          .timeout = std::ceil(request.timeout),
          .largest_body = request.largest_reply,
          .follows_redirects = request.follows_redirects};
}

ResponseData ReadEngineWebResponse(const RequestData& request, engine::HttpResponse answer) {
  ResponseData response{.status_code = answer.status};
  const bool ok = answer.Ok();
  if (!ok) {
    response.error_type = answer.network_error ? HttpError::Network : HttpError::Client;
    response.error_message = std::move(answer.error);
  }
  if (!ok || !request.binary_response_only) response.body = answer.body;
  response.raw_body = std::move(answer.body);
  if (!request.ignore_response_headers) {
    response.headers.emplace();
    for (const auto& [name, value] : answer.headers) response.headers->Set(name, value);
  }
  return response;
}

}  // namespace duovex::framework
