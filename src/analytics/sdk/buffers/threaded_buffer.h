#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "analytics/sdk/buffers/event_queue.h"
#include "analytics/sdk/buffers/ibuffer.h"
#include "support/lifetime.h"

namespace duovex::analytics {

enum class BufferTaskType { Add, RemoveHead, Persist, Send };

struct BufferTask {
  BufferTaskType type;
  std::optional<Event> task_event;  // For Add.
};

// A buffer whose enciphering and file work is done by a worker thread, which the main thread feeds
// with tasks. Posts and their results stay on the main thread. One mutex guards the events, the
// flags and the task queues; it is never held while the disk works. Another keeps the writes of the
// two threads in order; it is taken after the first.
class ThreadedBuffer : public IBuffer {
 public:
  ~ThreadedBuffer() override { StopWorker(); }

  void Send(Event event) override;
  void Persist() override;
  bool SaveNow() override;
  void KickQueue() override;
  void DestroyBuffer() override;
  bool HasPendingEvents() const override;

 protected:
  // What the worker does while it has no task.
  enum class Idle { Poll, Sleep };

  // `after_load` may work on the events before the worker starts.
  ThreadedBuffer(std::string_view class_name, const BufferSetup& setup, Idle idle,
                 const std::function<void(EventQueue&)>& after_load = {});

  framework::Logger& Log() const { return logger_; }

 private:
  using Lock = std::unique_lock<std::mutex>;

  static engine::Routine SendRoutine(ThreadedBuffer* buffer, support::Lifetime::Token running);

  // These expect the mutex to be held.
  void Enqueue(BufferTask task);
  void EndPost();
  bool HasWork() const;
  void ProcessNextTask(Lock& lock);

  void Work();
  void StopWorker();
  void Drain();
  // Expects the mutex to be held, and holds it again on return.
  bool WriteChange(Lock& lock);
  void PostHeadIfDue();
  void OnSuccess();
  void OnFailure();

  framework::Logger& logger_;
  KAConfig& config_;
  IHttpAdapter& http_adapter_;
  const Idle idle_;
  support::Lifetime running_;  // Ends the send routine, and voids a late reply.

  mutable std::mutex mutex_;
  std::mutex file_mutex_;
  std::condition_variable wake_;
  EventQueue events_;
  std::deque<BufferTask> task_queue_;
  std::deque<BufferTask> wait_task_queue_;      // Queued during a post, and held until it ends.
  std::deque<BufferTask> priority_task_queue_;  // The result of a post; goes before the others.
  bool is_in_progress_ = false;
  bool send_pending_ = false;  // The worker rests until the main thread has posted the head.
  bool queue_running_ = true;

  std::thread worker_;
};

}  // namespace duovex::analytics
