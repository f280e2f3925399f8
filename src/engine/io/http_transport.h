#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/io/http.h"

namespace duovex::engine {

// The requests in flight, over libcurl's multi interface. The state behind Http. The transfers
// take at most a share of reply a frame between them, so that a large reply is spread over frames.
class HttpTransport {
 public:
  // Bytes of body; the transfers may pass it by the last piece that libcurl hands over.
  static constexpr std::size_t kFrameShare = 256 << 10;

  // `trusted_certificates`, in PEM, are trusted in place of the system's when not empty.
  explicit HttpTransport(std::string trusted_certificates = "");
  ~HttpTransport();

  HttpRequestId Send(HttpRequest request, Http::Completion completion);
  void Abort(HttpRequestId id);
  void AbortAll();
  // While held, every request but those to `only_url` fails at once, as one to an empty host does;
  // those in flight stop, and fail so too.
  void HoldAllBut(std::string only_url);
  void EndHold() { only_url_.reset(); }
  int InFlight() const { return static_cast<int>(transfers_.size()); }
  // Whether a transfer has ended and waits for the next Poll to complete it.
  bool HasEnded() const;
  // Whether a transfer has more of its reply waiting for the next frame's share.
  bool HeldBack() const;

  // Moves the transfers on and completes those that have ended, in the order they were sent.
  void Poll();
  // Sleeps for that long, or until another transfer in flight has ended, whichever comes first. It
  // moves the transfers on but completes none.
  void SleepUntilEnded(double seconds);

 private:
  std::ptrdiff_t EndedCount() const;
  // Hands each transfer that libcurl reports done its outcome.
  void TakeEnded();

  class Transfer;

  // Made by the first real request, so that a run without any never starts libcurl.
  std::shared_ptr<void> multi_;
  std::string trusted_certificates_;
  std::optional<std::string> only_url_;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  HttpRequestId last_id_ = 0;
  // What is left of this frame's share.
  std::size_t share_ = kFrameShare;
};

}  // namespace duovex::engine
