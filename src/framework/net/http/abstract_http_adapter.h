#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/motion/routine.h"
#include "framework/net/http/ihttp_adapter.h"
#include "framework/scene/coroutine_controller.h"
#include "support/enum_names.h"
#include "support/lifetime.h"

namespace duovex::framework {

DUOVEX_ENUM(HttpMethod, GET, POST, PUT);

// One call as it was issued.
struct RequestData {
  HttpMethod method = HttpMethod::GET;
  std::string url;
  std::string body;
  HttpHeaders headers;
  HttpResponseHandler callback;
  bool binary_response_only = false;
  bool ignore_response_headers = true;
  float timeout = 0;
  std::size_t largest_reply = HttpAdapterConsts::kDefaultLargestReply;
  bool follows_redirects = true;
};

// Turns each call into a routine on its runner; a subclass supplies the routine. Each client sizes
// `largest_reply` to what its service answers.
class AbstractHttpAdapter : public IHttpAdapter {
 public:
  AbstractHttpAdapter(std::shared_ptr<ICoroutineController> controller, float timeout_seconds,
                      std::size_t largest_reply = HttpAdapterConsts::kDefaultLargestReply);
  // Runs on the framework's scene attachment.
  explicit AbstractHttpAdapter(float timeout_seconds = HttpAdapterConsts::kDefaultRequestTimeout,
                               std::size_t largest_reply = HttpAdapterConsts::kDefaultLargestReply)
      : AbstractHttpAdapter(std::make_shared<CoroutineController>(), timeout_seconds,
                            largest_reply) {}

  void Get(std::string_view url, HttpResponseHandler callback, bool only_bytes = false,
           bool include_http_headers_in_callback = false, const HttpHeaders& headers = {}) override;
  void PostBytes(std::string_view url, std::string_view payload, HttpResponseHandler callback,
                 bool include_http_headers_in_callback = false,
                 const HttpHeaders& headers = {}) override;
  void PutBytes(std::string_view url, std::string_view payload, HttpResponseHandler callback,
                bool include_http_headers_in_callback = false,
                const HttpHeaders& headers = {}) override;

  // From now on a redirect is an error, and nothing goes where it points.
  void RefuseRedirects() { follows_redirects_ = false; }

 protected:
  // The routine ends in ProcessResponse. It may outlive the adapter, so it must not refer to it.
  virtual engine::Routine ProcessRequest(RequestData request) = 0;

  static void ProcessResponse(const RequestData& request, const ResponseData& response);

 private:
  void Issue(RequestData request);

  std::shared_ptr<ICoroutineController> controller_;
  float timeout_;
  std::size_t largest_reply_;
  bool follows_redirects_ = true;
  support::Lifetime lifetime_;
};

}  // namespace duovex::framework
