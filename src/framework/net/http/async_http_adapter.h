#pragma once

#include <future>
#include <string_view>

#include "engine/io/http.h"
#include "framework/net/http/ihttp_adapter.h"

namespace duovex::framework {

// HTTP for callers that want a future. Calls are made on the main thread and the frame loop fulfils
// them, so only another thread may block on one. Any status is a result; no answer at all fails the
// future with HttpAdapterException, and a malformed header with FormatException.
class IHttpAdapterAsync {
 public:
  using Task = std::future<engine::HttpResponse>;

  virtual ~IHttpAdapterAsync() = default;

  // Replaces the headers that go with every request.
  virtual void SetDefaultRequestHeaders(const HttpHeaders& headers) = 0;

  virtual Task Get(std::string_view url) = 0;
  virtual Task Post(std::string_view url, std::string_view payload, const HttpHeaders& headers) = 0;
  virtual Task Put(std::string_view url, std::string_view payload, const HttpHeaders& headers) = 0;
  // UTF-8 text of the given media type.
  virtual Task Put(std::string_view url, std::string_view payload, std::string_view media_type,
                   const HttpHeaders& headers) = 0;
  virtual Task Send(std::string_view method, std::string_view url, std::string_view payload,
                    const HttpHeaders& headers) = 0;
};

// All instances share one client: each construction replaces its time limit and default headers.
class AsyncHttpAdapter final : public IHttpAdapterAsync {
 public:
  explicit AsyncHttpAdapter(float timeout_seconds);

  void SetDefaultRequestHeaders(const HttpHeaders& headers) override;
  Task Get(std::string_view url) override;
  Task Post(std::string_view url, std::string_view payload, const HttpHeaders& headers) override;
  Task Put(std::string_view url, std::string_view payload, const HttpHeaders& headers) override;
  Task Put(std::string_view url, std::string_view payload, std::string_view media_type,
           const HttpHeaders& headers) override;
  Task Send(std::string_view method, std::string_view url, std::string_view payload,
            const HttpHeaders& headers) override;
};

}  // namespace duovex::framework
