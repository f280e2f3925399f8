#include "framework/net/http/async_http_adapter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/singleton.h"
#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {
namespace {

using Task = IHttpAdapterAsync::Task;

struct SharedClient {
  float timeout = 0;
  HttpHeaders default_headers;
};

bool IsMalformed(const HttpHeaders::value_type& header) {
  return header.first.empty() || header.first.find_first_of(": \r\n") != std::string::npos ||
         header.second.find_first_of("\r\n") != std::string::npos;
}

void Settle(std::promise<engine::HttpResponse>& promise, engine::HttpResponse response) {
  if (!response.network_error) return promise.set_value(std::move(response));
  promise.set_exception(std::make_exception_ptr(KGExceptionHelper::CreateException(
      KGCoreErrors::kHttpAdapterException, std::make_exception_ptr(IOException(response.error)))));
}

}  // namespace

AsyncHttpAdapter::AsyncHttpAdapter(float timeout_seconds) {
  engine::Singleton<SharedClient>() = {.timeout = timeout_seconds};
}

void AsyncHttpAdapter::SetDefaultRequestHeaders(const HttpHeaders& headers) {
  engine::Singleton<SharedClient>().default_headers = headers;
}

Task AsyncHttpAdapter::Get(std::string_view url) { return Send("GET", url, "", {}); }

Task AsyncHttpAdapter::Post(std::string_view url, std::string_view payload,
                            const HttpHeaders& headers) {
  return Send("POST", url, payload, headers);
}

Task AsyncHttpAdapter::Put(std::string_view url, std::string_view payload,
                           const HttpHeaders& headers) {
  return Send("PUT", url, payload, headers);
}

Task AsyncHttpAdapter::Put(std::string_view url, std::string_view payload,
                           std::string_view media_type, const HttpHeaders& headers) {
  HttpHeaders typed = headers;
  typed.TryAdd("Content-Type", std::string(media_type) + "; charset=utf-8");
  return Put(url, payload, typed);
}

Task AsyncHttpAdapter::Send(std::string_view method, std::string_view url, std::string_view payload,
                            const HttpHeaders& headers) {
  const auto& client = engine::Singleton<SharedClient>();
  HttpHeaders all = client.default_headers;
  for (const auto& [name, value] : headers) all.Set(name, value);

  const auto promise = std::make_shared<std::promise<engine::HttpResponse>>();
  if (std::ranges::any_of(all, IsMalformed)) {
    promise->set_exception(std::make_exception_ptr(FormatException("A header is malformed.")));
  } else {
    engine::Http::Send(
        {std::string(method),
         std::string(url),
         {all.begin(), all.end()},
         std::string(payload),
         client.timeout,
         HttpAdapterConsts::kDefaultLargestReply},
        [promise](engine::HttpResponse response) { Settle(*promise, std::move(response)); });
  }
  return promise->get_future();
}

}  // namespace duovex::framework
