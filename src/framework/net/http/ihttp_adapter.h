#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/enum_names.h"
#include "support/ordered_map.h"

namespace duovex::framework {

// Client is an answer of status 400 or above. Network is no usable answer, which includes a request
// that ran out of time; only WWWHttpAdapter says Timeout.
DUOVEX_ENUM(HttpError, None, Unknown, Client, Timeout, Network);

using HttpHeaders = support::OrderedMap<std::string, std::string>;

struct HttpAdapterConsts {
  static constexpr float kDefaultRequestTimeout = 5;
  // Bytes of body; a longer reply fails as a Network error while it arrives, and none of it is
  // kept.
  static constexpr std::size_t kDefaultLargestReply = 32 << 10;
};

struct ResponseData {
  std::string body;
  std::string raw_body;
  std::optional<HttpHeaders> headers;  // Only when they were asked for.
  std::int64_t status_code = 0;
  HttpError error_type = HttpError::None;
  std::string error_message;  // Empty on success.

  static ResponseData TimeoutResponse() {
    return {.body = "Timeout", .error_type = HttpError::Timeout, .error_message = "Timeout"};
  }
};

using HttpResponseHandler = std::function<void(const ResponseData&)>;

// Every web call goes through this. The handler, which may be empty, runs once on the main thread
// in a later frame, unless the adapter has been destroyed by then. Nothing is retried.
class IHttpAdapter {
 public:
  virtual ~IHttpAdapter() = default;

  // `only_bytes` leaves the text body of a successful answer empty.
  virtual void Get(std::string_view url, HttpResponseHandler callback, bool only_bytes = false,
                   bool include_http_headers_in_callback = false,
                   const HttpHeaders& headers = {}) = 0;
  virtual void PostBytes(std::string_view url, std::string_view payload,
                         HttpResponseHandler callback,
                         bool include_http_headers_in_callback = false,
                         const HttpHeaders& headers = {}) = 0;
  virtual void PutBytes(std::string_view url, std::string_view payload,
                        HttpResponseHandler callback, bool include_http_headers_in_callback = false,
                        const HttpHeaders& headers = {}) = 0;

  // The text forms drop an empty payload: no request is made and the handler never runs.
  void Post(std::string_view url, std::string_view payload, HttpResponseHandler callback,
            bool include_http_headers_in_callback = false, const HttpHeaders& headers = {}) {
    if (payload.empty()) return;
    PostBytes(url, payload, std::move(callback), include_http_headers_in_callback, headers);
  }
  void Put(std::string_view url, std::string_view payload, HttpResponseHandler callback,
           bool include_http_headers_in_callback = false, const HttpHeaders& headers = {}) {
    if (payload.empty()) return;
    PutBytes(url, payload, std::move(callback), include_http_headers_in_callback, headers);
  }
};

}  // namespace duovex::framework
