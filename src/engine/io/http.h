#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture_reader.h"
#include "engine/motion/routine.h"

namespace duovex::engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  // "GET", "POST" or "PUT".
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  // Seconds on the engine's clock; 0 for no limit.
  double timeout = 0;
  // The most bytes of body to take. The transfer stops as soon as the reply would exceed it.
  std::size_t largest_body = 16 << 20;
  // When not, a redirect is an error that names its status, and nothing goes to where it points.
  bool follows_redirects = true;
};

struct HttpResponse {
  // The error of a reply whose body would pass the request's `largest_body`.
  static constexpr char kTooLarge[] = "The reply is too large";
  // The error of a reply whose headers pass what the game or the network library takes.
  static constexpr char kHeadersTooLarge[] = "The reply's headers are too large";

  // 0 when there was no answer.
  int status = 0;
  HttpHeaders headers;
  std::string body;
  // No usable answer: an address that is not http or https, no connection, the time limit, a header
  // with a line break, a body larger than the request allows (none of it is kept), headers past
  // Http::kLargestHeaders, or a redirect that leaves https (or, from http, leaves both).
  bool network_error = false;
  // Empty unless there is a network error, the status is 400 or above, or it is a redirect that
  // the request did not follow.
  std::string error;

  bool Ok() const { return error.empty(); }
};

// 0 names no request.
using HttpRequestId = std::uint64_t;

// The HTTP transport. Nothing here throws or blocks; every outcome arrives in a later frame, and
// requests in flight at quit are dropped. Main thread only.
class Http {
 public:
  // It owns the reply, so it may keep the body without copying it.
  using Completion = std::function<void(HttpResponse)>;

  // The completion must guard whatever it refers to.
  static HttpRequestId Send(HttpRequest request, Completion completion);
  // Its completion is never called.
  static void Abort(HttpRequestId id);

  // The most bytes of headers that one reply may have, below the network library's own bound, so
  // that a flood of them is refused as such.
  static constexpr std::size_t kLargestHeaders = 256 << 10;

  // The largest picture that DownloadPicture takes, and the seconds it may take to come.
  static constexpr std::size_t kLargestPicture = 4 << 20;
  static constexpr double kPictureTimeLimit = 30;
  // How the error of a reply that is no picture within the caller's limits begins.
  static constexpr char kNotAPicture[] = "The reply is not a usable picture: ";

  // The reply is decoded on the engine's offstage thread, as a PNG or a JPEG within `limits` only,
  // and the picture comes in a later frame. It is missing when the download or the decoding failed;
  // `error` then says why. Abort stops either.
  static HttpRequestId DownloadPicture(
      std::string url, PictureLimits limits,
      std::function<void(std::optional<Bitmap>, const std::string& error)> done);

  // Until EndHold or the engine's end, every request but those to `only_url` fails in a later
  // frame as a network error, and nothing more of it goes out: those already in flight too.
  static void HoldAllBut(std::string only_url);
  static void EndHold();

  // Pictures that are being decoded count until they are delivered.
  static int RequestsInFlight();
};

// A request for a routine to wait on. Destroying it aborts the request.
//   HttpCall call(request);
//   co_await call.Finished();
class HttpCall {
 public:
  explicit HttpCall(HttpRequest request);
  HttpCall(const HttpCall&) = delete;
  ~HttpCall();

  bool Done() const { return response_.has_value(); }
  Wait Finished() const;
  const HttpResponse& Response() const { return response_.value(); }
  // For taking the reply over once it is done.
  HttpResponse& Response() { return response_.value(); }

 private:
  std::optional<HttpResponse> response_;
  HttpRequestId id_;
};

}  // namespace duovex::engine
