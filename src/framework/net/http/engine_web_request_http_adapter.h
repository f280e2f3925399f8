#pragma once

#include "framework/net/http/abstract_http_adapter.h"

namespace duovex::framework {

// The adapter that every client uses: the engine's transport, under the transport's own time limit.
//   auto http = std::make_unique<EngineWebRequestHttpAdapter>(timeout_seconds);
class EngineWebRequestHttpAdapter final : public AbstractHttpAdapter {
 public:
  using AbstractHttpAdapter::AbstractHttpAdapter;

 private:
  engine::Routine ProcessRequest(RequestData request) override;
};

}  // namespace duovex::framework
