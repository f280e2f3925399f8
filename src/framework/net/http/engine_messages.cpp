#include "framework/net/http/engine_messages.h"

#include <cmath>

namespace duovex::framework {

engine::HttpRequest CreateEngineWebRequest(const RequestData& request) {
  return {.method = support::EnumName(request.method),
          .url = request.url,
          .headers = {request.headers.begin(), request.headers.end()},
          .body = request.body,
          .timeout = std::ceil(request.timeout),
          .largest_body = request.largest_reply};
}

ResponseData ReadEngineWebResponse(const RequestData& request, const engine::HttpResponse& answer) {
  ResponseData response{.raw_body = answer.body, .status_code = answer.status};
  if (!answer.Ok()) {
    response.error_type = answer.network_error ? HttpError::Network : HttpError::Client;
    response.error_message = answer.error;
  }
  if (!answer.Ok() || !request.binary_response_only) response.body = answer.body;
  if (!request.ignore_response_headers) {
    response.headers.emplace();
    for (const auto& [name, value] : answer.headers) response.headers->Set(name, value);
  }
  return response;
}

}  // namespace duovex::framework
