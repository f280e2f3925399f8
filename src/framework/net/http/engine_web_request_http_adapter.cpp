#include "framework/net/http/engine_web_request_http_adapter.h"

#include <utility>

#include "framework/net/http/engine_messages.h"

namespace duovex::framework {

engine::Routine EngineWebRequestHttpAdapter::ProcessRequest(RequestData request) {
  engine::HttpCall call(CreateEngineWebRequest(request));
  co_await call.Finished();
  ProcessResponse(request, ReadEngineWebResponse(request, std::move(call.Response())));
}

}  // namespace duovex::framework
