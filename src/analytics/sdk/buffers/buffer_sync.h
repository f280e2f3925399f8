#pragma once

#include <string>

#include "analytics/sdk/buffers/event_queue.h"
#include "analytics/sdk/buffers/ibuffer.h"
#include "support/background_file_writer.h"
#include "support/lifetime.h"

namespace duovex::analytics {

// The buffer that does everything on the main thread but the writing of its file, which a thread of
// its own does, so that no event waits for the disk. SaveNow and DestroyBuffer wait for it.
class BufferSync : public IBuffer {
 public:
  explicit BufferSync(const BufferSetup& setup);

  void Send(Event event) override;
  void Persist() override;
  bool SaveNow() override;
  std::shared_future<std::error_code> SaveSoon() override;
  void KickQueue() override { SendFirstInQueue(); }
  void DestroyBuffer() override { SaveNow(); }
  bool HasPendingEvents() const override { return !queue_.Empty(); }

 private:
  // Hands the writer whatever the file lacks, and does not wait.
  void Save();
  // Says whether the file holds what was handed over, as far as the writer has got; a failure is
  // logged and makes the next save replace the file.
  bool TakeResults();
  void SendFirstInQueue();
  void OnSuccess();
  void OnFailure();

  framework::Logger& logger_;
  const KAConfig& config_;
  IHttpAdapter& http_adapter_;
  EventQueue queue_;
  support::BackgroundFileWriter writer_;
  bool is_in_progress_ = false;
  std::string is_sdk_online_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::analytics
