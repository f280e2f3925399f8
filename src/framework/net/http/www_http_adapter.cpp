#include "framework/net/http/www_http_adapter.h"

#include <utility>

#include "engine/core/time.h"
#include "framework/net/http/engine_messages.h"

namespace duovex::framework {
namespace {

ResponseData ReadPlainly(const RequestData& request, engine::HttpResponse answer) {
  ResponseData response = ReadEngineWebResponse(request, std::move(answer));
  response.status_code = 0;
  if (response.error_type != HttpError::None) response.error_type = HttpError::Client;
  return response;
}

}  // namespace

engine::Routine WWWHttpAdapter::ProcessRequest(RequestData request) {
  if (request.method == HttpMethod::PUT) return EnginePutRequest(std::move(request));
  return Download(std::move(request));
}

engine::Routine WWWHttpAdapter::Download(RequestData request) {
  // A download always yields its text and its headers, and has no time limit of its own.
  request.binary_response_only = false;
  request.ignore_response_headers = false;
  engine::HttpRequest download = CreateEngineWebRequest(request);
  download.timeout = 0;

  engine::HttpCall call(std::move(download));
  for (float timer = 0; !call.Done();) {
    if (timer > request.timeout) {
      ProcessResponse(request, ResponseData::TimeoutResponse());
      co_return;
    }
    timer += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
  ProcessResponse(request, ReadPlainly(request, std::move(call.Response())));
}

engine::Routine WWWHttpAdapter::EnginePutRequest(RequestData request) {
  engine::HttpCall call(CreateEngineWebRequest(request));
  co_await call.Finished();
  ProcessResponse(request, ReadPlainly(request, std::move(call.Response())));
}

}  // namespace duovex::framework
