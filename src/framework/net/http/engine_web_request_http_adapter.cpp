#include "framework/net/http/engine_web_request_http_adapter.h"

#include "framework/net/http/engine_messages.h"

namespace duovex::framework {

engine::Routine EngineWebRequestHttpAdapter::ProcessRequest(RequestData request) {
  const engine::HttpCall call(CreateEngineWebRequest(request));
  co_await call.Finished();
  ProcessResponse(request, ReadEngineWebResponse(request, call.Response()));
}

}  // namespace duovex::framework
