/*
 * Chooses the buffer class for the configured type, and gives buffers without a background save of
 * their own a SaveSoon whose future is ready on return.
 */
#include "analytics/sdk/buffers/ibuffer.h"

#include "analytics/sdk/buffers/buffer_async.h"
#include "analytics/sdk/buffers/buffer_sync.h"
#include "analytics/sdk/ka_config.h"

namespace duovex::analytics {

std::shared_future<std::error_code> IBuffer::SaveSoon() {
  std::promise<std::error_code> saved;
  // SaveNow answers only yes or no, so every failure reaches the waiting caller as io_error.
  saved.set_value(SaveNow() ? std::error_code() : std::make_error_code(std::errc::io_error));
  return saved.get_future().share();
}

std::unique_ptr<IBuffer> CreateBuffer(const BufferSetup& setup) {
  using enum contracts::BufferType;
  switch (setup.config.buffer_type) {
    case Async:
      return std::make_unique<BufferAsync>(setup);
    case AsyncThreadOptimized:
      return std::make_unique<BufferAsyncThreadOptimized>(setup);
    case AsyncThreadOptimized_WithVOPEX4275Fix:
      return std::make_unique<BufferAsyncThreadOptimizedWithVOPEX4275Fix>(setup);
    // A type not named above gets a BufferSync, so the caller has a buffer whatever the
    // configuration says.
    default:
      return std::make_unique<BufferSync>(setup);
  }
}

}  // namespace duovex::analytics
