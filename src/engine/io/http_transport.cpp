#include "engine/io/http_transport.h"

// The library is reached through pointers, which its type-checking macros would not let through.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/io/lazy_library.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

bool IsSecure(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  return support::EqualsIgnoreCase(url.substr(0, kScheme.size()), kScheme);
}

constexpr char kHeldBack[] = "Held back until the server answers a deletion of the player's data";

// Why the request cannot be sent; empty when it can.
std::string Refusal(const HttpRequest& request) {
  constexpr std::string_view kLineBreaks("\r\n\0", 3);
  // A service whose host is empty asks for its path alone.
  if (request.url.empty() || request.url.front() == '/')
    return "No host is set, so nothing was sent";
  if (!support::IsHttpUrl(request.url) || request.url.find(":///") == request.url.find(':') ||
      request.url.find_first_of(kLineBreaks) != std::string::npos) {
    return "Cannot resolve destination host";
  }
  if (request.method != "GET" && request.method != "POST" && request.method != "PUT") {
    return "Unsupported method";
  }
  for (const auto& [name, value] : request.headers) {
    if ((name + value).find_first_of(kLineBreaks) != std::string::npos) return "Invalid header";
  }
  return "";
}

// What goes past the proxy that the environment may name: this machine's own host, and what the
// environment lists. libcurl checks each hop of a redirect against it.
std::string DirectHosts() {
  std::string hosts = "127.0.0.1,localhost,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    const char* listed = std::getenv(name);
    if (!listed || !*listed) continue;
    // A star stands for every host only on its own.
    return std::string_view(listed) == "*" ? listed : hosts + "," + listed;
  }
  return hosts;
}

// libcurl, opened with the first request that is sent: its build with OpenSSL or else with GnuTLS,
// the first of them that is whole and as recent as the headers the game was built with.
struct CurlLibrary {
  LazyLibrary library{"libcurl.so.4", "libcurl-gnutls.so.4"};
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_cleanup);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_getinfo);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_init);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_nextheader);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_option_by_id);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_pause);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_setopt);
  DUOVEX_LAZY_FUNCTION(library, curl_, easy_strerror);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_add_handle);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_cleanup);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_info_read);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_init);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_perform);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_poll);
  DUOVEX_LAZY_FUNCTION(library, curl_, multi_remove_handle);
  DUOVEX_LAZY_FUNCTION(library, curl_, slist_append);
  DUOVEX_LAZY_FUNCTION(library, curl_, slist_free_all);
  DUOVEX_LAZY_FUNCTION(library, curl_, version_info);

  CurlLibrary() {
    const curl_version_info_data* version =
        library.Complete() ? version_info(CURLVERSION_NOW) : nullptr;
    if (version && version->version_num < LIBCURL_VERSION_NUM) {
      library.Refuse(std::string("it is version ") + version->version +
                     ", older than " LIBCURL_VERSION " which the game was built for");
    }
  }
};

// Used only once a request has found the library whole.
const CurlLibrary& Curl() { return *OpenedLibrary<CurlLibrary>(); }

}  // namespace

class HttpTransport::Transfer {
 public:
  Transfer(HttpRequest request, Http::Completion completion, std::size_t& share)
      : request_(std::move(request)), completion_(std::move(completion)), share_(share) {}

  ~Transfer() {
    if (!easy_) return;
    Curl().multi_remove_handle(multi_, easy_);
    Curl().easy_cleanup(easy_);
    Curl().slist_free_all(headers_);
  }

  // A request is sent only with every option that libcurl was given, so never without the checks
  // of its address and its peer.
  void Begin(CURLM* multi, const std::string& trusted_certificates) {
    multi_ = multi;
    easy_ = Curl().easy_init();
    if (!easy_) return Fail("The request could not be started");
    SetAddress();
    if (!trusted_certificates.empty()) {
      curl_blob blob{const_cast<char*>(trusted_certificates.data()), trusted_certificates.size(),
                     CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
    }
    SetContent();
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    // Refuses at once a reply that announces a larger body.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.largest_body));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Aborting must not wait for a name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!refused_.empty()) return Fail(std::move(refused_));
    if (Curl().multi_add_handle(multi_, easy_) != CURLM_OK)
      Fail("The request could not be started");
  }

  void Fail(std::string reason) {
    response_ = {.network_error = true, .error = std::move(reason)};
    ended_ = true;
    if (easy_) Curl().multi_remove_handle(multi_, easy_);
  }

  void End(CURLcode result) {
    // libcurl reports a header line past its own bound as a lack of memory.
    if (headers_too_large_ || (result == CURLE_OUT_OF_MEMORY && in_headers_)) {
      return Fail(HttpResponse::kHeadersTooLarge);
    }
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
      return Fail(HttpResponse::kTooLarge);
    }
    // The address itself was checked before sending, so only a redirect can lead elsewhere.
    if (result == CURLE_UNSUPPORTED_PROTOCOL) {
      return Fail(IsSecure(request_.url) ? "Refused a redirect away from https"
                                         : "Refused a redirect away from http");
    }
    if (result != CURLE_OK) return Fail(Curl().easy_strerror(result));
    long status = 0;
    Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (status >= 400) response_.error = "HTTP/1.1 " + std::to_string(status);
    constexpr long kRedirects = 300, kPastRedirects = 400;
    if (!request_.follows_redirects && status >= kRedirects && status < kPastRedirects)
      response_.error = "Refused a redirect: HTTP/1.1 " + std::to_string(status);
    for (curl_header* h = nullptr; (h = Curl().easy_nextheader(easy_, CURLH_HEADER, -1, h));) {
      response_.headers.emplace_back(h->name, h->value);
    }
    ended_ = true;
  }

  void CheckTimeLimit() {
    if (!ended_ && request_.timeout > 0 && Time::RealTime() - sent_at_ >= request_.timeout) {
      Fail("Request timeout");
    }
  }

  bool Ended() const { return ended_; }
  const std::string& Url() const { return request_.url; }
  bool Deliverable() const { return ended_ && frame_ != Time::FrameCount(); }
  bool HeldBack() const { return held_back_ && !ended_; }

  // libcurl may hand over what it kept at once, from within this call.
  void Resume() {
    if (!std::exchange(held_back_, false) || ended_) return;
    Curl().easy_pause(easy_, CURLPAUSE_CONT);
  }

  // The completion owns the reply.
  void Deliver() {
    if (completion_) RunGuarded([this] { completion_(std::move(response_)); });
  }

 private:
  // Stops the transfer, by taking nothing, once the body would pass its limit. Once the frame's
  // share is spent it takes nothing either, and libcurl keeps what it offered for Resume.
  static std::size_t Receive(char* data, std::size_t, std::size_t size, Transfer* transfer) {
    std::string& body = transfer->response_.body;
    if (size > transfer->request_.largest_body - body.size()) return 0;
    if (transfer->share_ == 0) {
      transfer->held_back_ = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    transfer->MakeRoom(size);
    body.append(data, size);
    transfer->share_ -= std::min(size, transfer->share_);
    return size;
  }

  // Counts the bytes of each response's headers, a redirect's and the final one's apart, and stops
  // the transfer once they pass Http::kLargestHeaders.
  static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, Transfer* transfer) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      transfer->in_headers_ = true;
      transfer->header_bytes_ = 0;
    }
    transfer->header_bytes_ += size;
    if (transfer->header_bytes_ > Http::kLargestHeaders) {
      transfer->headers_too_large_ = true;
      return 0;
    }
    if (line == "\r\n" || line == "\n") transfer->in_headers_ = false;
    return size;
  }

  // The body gets the room it will need in one go, as the copy that growing makes would hold up a
  // frame: the length that the reply announced, or, where it announced none, the request's limit
  // once the body passes a frame's share.
  void MakeRoom(std::size_t more) {
    std::string& body = response_.body;
    if (!asked_length_) {
      asked_length_ = true;
      curl_off_t announced = -1;
      Curl().easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0)
        body.reserve(std::min(static_cast<std::size_t>(announced), request_.largest_body));
    }
    if (body.size() + more > body.capacity() && body.size() + more > kFrameShare) {
      body.reserve(request_.largest_body);
    }
  }

  // Notes the first option that libcurl refuses.
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = Curl().easy_setopt(easy_, option, value);
    if (result == CURLE_OK || !refused_.empty()) return;
    const curl_easyoption* known = Curl().easy_option_by_id(option);
    refused_ = std::string("The network library refused the option ") +
               (known ? known->name : std::to_string(option)) + ": " + Curl().easy_strerror(result);
  }

  // A request sent over https is never resent in the clear, and its peer is always verified.
  void SetAddress() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request_.url) ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FOLLOWLOCATION, request_.follows_redirects ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_NOPROXY, DirectHosts().c_str());
  }

  void SetContent() {
    if (request_.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == "PUT") Set(CURLOPT_CUSTOMREQUEST, "PUT");
    for (const auto& [name, value] : request_.headers) {
      headers_ =
          Curl().slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    headers_ = Curl().slist_append(headers_, "Expect:");
    Set(CURLOPT_HTTPHEADER, headers_);
  }

  HttpRequest request_;
  Http::Completion completion_;
  HttpResponse response_;
  std::size_t& share_;
  std::int64_t frame_ = Time::FrameCount();
  double sent_at_ = Time::RealTime();
  bool ended_ = false;
  bool held_back_ = false;
  bool asked_length_ = false;
  // Until a response's headers have ended; from the start, as its status line may be what is cut.
  bool in_headers_ = true;
  std::size_t header_bytes_ = 0;
  bool headers_too_large_ = false;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string refused_;
};

HttpTransport::HttpTransport(std::string trusted_certificates)
    : trusted_certificates_(std::move(trusted_certificates)) {}
HttpTransport::~HttpTransport() = default;

HttpRequestId HttpTransport::Send(HttpRequest request, Http::Completion completion) {
  std::string refusal = Refusal(request);
  if (refusal.empty() && only_url_ && request.url != *only_url_) refusal = kHeldBack;
  if (refusal.empty() && !OpenedLibrary<CurlLibrary>()) refusal = "The network library is missing";
  auto& transfer = transfers_[++last_id_];
  transfer = std::make_unique<Transfer>(std::move(request), std::move(completion), share_);
  if (!refusal.empty()) {
    transfer->Fail(refusal);
  } else {
    if (!multi_) multi_.reset(Curl().multi_init(), Curl().multi_cleanup);
    transfer->Begin(multi_.get(), trusted_certificates_);
  }
  return last_id_;
}

void HttpTransport::HoldAllBut(std::string only_url) {
  only_url_ = std::move(only_url);
  for (const auto& [id, transfer] : transfers_) {
    if (!transfer->Ended() && transfer->Url() != *only_url_) transfer->Fail(kHeldBack);
  }
}

// A completion's captures may abort other requests, so each leaves the map before it is destroyed.
void HttpTransport::Abort(HttpRequestId id) { const auto removed = transfers_.extract(id); }

void HttpTransport::AbortAll() {
  while (!transfers_.empty()) Abort(transfers_.begin()->first);
}

bool HttpTransport::HasEnded() const { return EndedCount() > 0; }

bool HttpTransport::HeldBack() const {
  return std::ranges::any_of(transfers_,
                             [](const auto& entry) { return entry.second->HeldBack(); });
}

std::ptrdiff_t HttpTransport::EndedCount() const {
  return std::ranges::count_if(transfers_, [](const auto& entry) { return entry.second->Ended(); });
}

void HttpTransport::TakeEnded() {
  int count = 0;
  Curl().multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = Curl().multi_info_read(multi_.get(), &count)) {
    Transfer* transfer = nullptr;
    Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->End(message->data.result);
  }
}

void HttpTransport::SleepUntilEnded(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(seconds, 0.0)));
  const auto ended = EndedCount();
  while (multi_ && EndedCount() == ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) break;
    Curl().multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    TakeEnded();
  }
  if (EndedCount() == ended) std::this_thread::sleep_until(until);
}

void HttpTransport::Poll() {
  if (transfers_.empty()) return;
  share_ = kFrameShare;
  for (const auto& [id, transfer] : transfers_) {
    if (share_ > 0) transfer->Resume();
  }
  if (multi_) TakeEnded();

  std::vector<HttpRequestId> ended;
  for (const auto& [id, transfer] : transfers_) {
    transfer->CheckTimeLimit();
    if (transfer->Deliverable()) ended.push_back(id);
  }
  for (const HttpRequestId id : ended) {
    if (const auto removed = transfers_.extract(id)) removed.mapped()->Deliver();
  }
}

}  // namespace duovex::engine
