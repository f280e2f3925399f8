#pragma once

#include "framework/net/http/abstract_http_adapter.h"

namespace duovex::framework {

// The older adapter. It reports no status code and calls every failure Client, except that a GET or
// POST is timed in game time and ends as Timeout.
class WWWHttpAdapter final : public AbstractHttpAdapter {
 public:
  using AbstractHttpAdapter::AbstractHttpAdapter;

 private:
  engine::Routine ProcessRequest(RequestData request) override;

  static engine::Routine Download(RequestData request);
  static engine::Routine EnginePutRequest(RequestData request);
};

}  // namespace duovex::framework
