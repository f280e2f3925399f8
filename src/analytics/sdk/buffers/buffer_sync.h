#pragma once

#include <string>

#include "analytics/sdk/buffers/event_queue.h"
#include "analytics/sdk/buffers/ibuffer.h"
#include "support/lifetime.h"

namespace duovex::analytics {

// The buffer that does everything on the main thread. An event is in the file when Send returns.
class BufferSync : public IBuffer {
 public:
  explicit BufferSync(const BufferSetup& setup);

  void Send(Event event) override;
  void Persist() override;
  bool SaveNow() override { return queue_.Save(); }
  void KickQueue() override { SendFirstInQueue(); }
  void DestroyBuffer() override {}
  bool HasPendingEvents() const override { return !queue_.Empty(); }

 private:
  void SendFirstInQueue();
  void OnSuccess();
  void OnFailure();

  framework::Logger& logger_;
  const KAConfig& config_;
  IHttpAdapter& http_adapter_;
  EventQueue queue_;
  bool is_in_progress_ = false;
  std::string is_sdk_online_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::analytics
