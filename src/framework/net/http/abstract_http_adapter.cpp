#include "framework/net/http/abstract_http_adapter.h"

#include <utility>

namespace duovex::framework {

AbstractHttpAdapter::AbstractHttpAdapter(std::shared_ptr<ICoroutineController> controller,
                                         float timeout_seconds, std::size_t largest_reply)
    : controller_(std::move(controller)),
      timeout_(timeout_seconds),
      largest_reply_(largest_reply) {}

void AbstractHttpAdapter::Get(std::string_view url, HttpResponseHandler callback, bool only_bytes,
                              bool include_http_headers_in_callback, const HttpHeaders& headers) {
  Issue({HttpMethod::GET, std::string(url), "", headers, std::move(callback), only_bytes,
         !include_http_headers_in_callback});
}

void AbstractHttpAdapter::PostBytes(std::string_view url, std::string_view payload,
                                    HttpResponseHandler callback,
                                    bool include_http_headers_in_callback,
                                    const HttpHeaders& headers) {
  Issue({HttpMethod::POST, std::string(url), std::string(payload), headers, std::move(callback),
         false, !include_http_headers_in_callback});
}

void AbstractHttpAdapter::PutBytes(std::string_view url, std::string_view payload,
                                   HttpResponseHandler callback,
                                   bool include_http_headers_in_callback,
                                   const HttpHeaders& headers) {
  Issue({HttpMethod::PUT, std::string(url), std::string(payload), headers, std::move(callback),
         false, !include_http_headers_in_callback});
}

void AbstractHttpAdapter::ProcessResponse(const RequestData& request,
                                          const ResponseData& response) {
  if (request.callback) request.callback(response);
}

void AbstractHttpAdapter::Issue(RequestData request) {
  request.timeout = timeout_;
  request.largest_reply = largest_reply_;
  request.follows_redirects = follows_redirects_;
  if (request.callback) request.callback = lifetime_.Guard(std::move(request.callback));
  controller_->Start(ProcessRequest(std::move(request)));
}

}  // namespace duovex::framework
