#pragma once

#include "analytics/sdk/buffers/threaded_buffer.h"

// The three buffers with a worker thread.
namespace duovex::analytics {

// Its worker never sleeps.
class BufferAsync : public ThreadedBuffer {
 public:
  explicit BufferAsync(const BufferSetup& setup);
};

// Its worker sleeps while there is no task.
class BufferAsyncThreadOptimized : public ThreadedBuffer {
 public:
  explicit BufferAsyncThreadOptimized(const BufferSetup& setup);
};

// The same, but once for each installation it drops the asset-bundle events of four old app
// versions from the stored buffer. Needs the persistency service.
class BufferAsyncThreadOptimizedWithVOPEX4275Fix : public ThreadedBuffer {
 public:
  static constexpr char kPersistenceKey[] = "VOPEX_4275_cleanup_completed";

  explicit BufferAsyncThreadOptimizedWithVOPEX4275Fix(const BufferSetup& setup);

  void DebugLog(std::string_view text) const { Log().Debug("{0}", text); }

 private:
  static void CleanUpOnce(EventQueue& events);
};

}  // namespace duovex::analytics
