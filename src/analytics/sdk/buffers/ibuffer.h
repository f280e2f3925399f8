#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <system_error>

#include "analytics/sdk/buffers/event_queue.h"
#include "analytics/sdk/event.h"
#include "analytics/sdk/scene_adapter.h"
#include "engine/scene/handle.h"

namespace duovex::analytics {

class IHttpAdapter;
struct KAConfig;

// Keeps events on the device until the server has accepted them, and posts them one at a time,
// oldest first. An event that is refused stays at the head until the queue is next kicked. Called
// on the main thread only.
class IBuffer {
 public:
  virtual ~IBuffer() = default;

  virtual void Send(Event event) = 0;
  virtual void Persist() = 0;
  // Writes every event sent so far before it returns, and says whether they are on the disk.
  virtual bool SaveNow() = 0;
  // Hands every event sent so far to be written, and gives what is ready once they are, with the
  // error of that; any thread may wait for it. This one waits for SaveNow.
  virtual std::shared_future<std::error_code> SaveSoon();
  virtual void KickQueue() = 0;
  // The app is ending: whatever is not yet in the file gets there now.
  virtual void DestroyBuffer() = 0;
  virtual bool HasPendingEvents() const = 0;
};

// What a buffer works with. The configuration and the HTTP adapter must outlive it.
struct BufferSetup {
  std::filesystem::path file;
  CipherKey key;
  KAConfig& config;
  engine::Handle<ISceneAdapter> scene_adapter;
  IHttpAdapter& http_adapter;
};

// The kind of buffer that the configuration asks for, loaded from its file.
std::unique_ptr<IBuffer> CreateBuffer(const BufferSetup& setup);

}  // namespace duovex::analytics
