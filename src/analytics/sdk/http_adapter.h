#pragma once

#include <functional>

#include "engine/io/http.h"

namespace duovex::analytics {

struct Event;
struct KAConfig;

// Posts one event. One of the callbacks runs in a later frame, on the main thread.
class IHttpAdapter {
 public:
  using Callback = std::function<void()>;

  virtual ~IHttpAdapter() = default;

  virtual void SendEvent(const KAConfig& config, const Event& event, Callback on_success,
                         Callback on_failure) = 0;

  // No different: the event decides where it goes.
  void SendAttribution(const KAConfig& config, const Event& event, Callback on_success,
                       Callback on_failure) {
    SendEvent(config, event, std::move(on_success), std::move(on_failure));
  }
};

// Over the engine's transport, one request at a time and with no time limit. Only the exact body
// "ok" is a success. Destroying the adapter cancels the request in flight.
class HttpAdapter : public IHttpAdapter {
 public:
  ~HttpAdapter() override;

  void SendEvent(const KAConfig& config, const Event& event, Callback on_success,
                 Callback on_failure) override;

 private:
  engine::HttpRequestId in_flight_ = 0;
};

}  // namespace duovex::analytics
