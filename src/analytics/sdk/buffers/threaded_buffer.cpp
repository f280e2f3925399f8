/*
 * Passes events between the main thread and a worker through task queues. The worker applies tasks
 * to events_; a Send task sets send_pending_, which the routine on the main thread answers by
 * posting the head. Tasks that arrive during a post wait until its reply, and a success puts the
 * removal of the head before them. DestroyBuffer stops the worker first and then finishes the
 * remaining tasks on the calling thread.
 */
#include "analytics/sdk/buffers/threaded_buffer.h"

#include <utility>

#include "analytics/sdk/http_adapter.h"
#include "analytics/sdk/ka_config.h"
#include "engine/core/console.h"
#include "support/elsewhere.h"

namespace duovex::analytics {

ThreadedBuffer::ThreadedBuffer(std::string_view class_name, const BufferSetup& setup, Idle idle,
                               const std::function<void(EventQueue&)>& after_load)
    : logger_(framework::Logger::Factory::Create(class_name)),
      config_(setup.config),
      http_adapter_(setup.http_adapter),
      idle_(idle),
      events_(setup.file, setup.key, logger_) {
  logger_.Info("Buffer created...");
  // Load and after_load use events_ without the mutex, which works only because the worker is
  // started last.
  events_.Load();
  if (after_load) after_load(events_);
  setup.scene_adapter->StartCoroutine(SendRoutine(this, running_.Watch()));
  worker_ = std::thread(support::Elsewhere([this] { engine::RunGuarded([this] { Work(); }); }));
}

void ThreadedBuffer::Send(Event event) {
  {
    // One lock covers all three tasks, so nothing gets between them: the event is added and its
    // write attempted before its own Send lets the head be posted.
    const Lock lock(mutex_);
    Enqueue({BufferTaskType::Add, std::move(event)});
    Enqueue({BufferTaskType::Persist});
    Enqueue({BufferTaskType::Send});
  }
  // An event tracked while the app quits has no worker left to save it.
  if (running_.Ended()) Drain();
}

void ThreadedBuffer::Persist() {
  const Lock lock(mutex_);
  Enqueue({BufferTaskType::Persist});
}

// The events still queued join the file now. Only the head is ever posted or removed, so taking
// the later ones in early changes nothing that a post does.
bool ThreadedBuffer::SaveNow() {
  Lock lock(mutex_);
  // task_queue_ goes first because its tasks were queued before those held back by a post, which
  // keeps the events in order.
  for (std::deque<BufferTask>* queue : {&task_queue_, &wait_task_queue_}) {
    std::erase_if(*queue, [this](const BufferTask& task) {
      if (task.type != BufferTaskType::Add) return false;
      events_.Append(*task.task_event);
      return true;
    });
  }
  return WriteChange(lock);
}

bool ThreadedBuffer::WriteChange(Lock& lock) {
  bool written = false;
  {
    const std::lock_guard file(file_mutex_);
    // Taken only once file_mutex_ is held, so that changes reach the file in the order they leave
    // events_. An append that overtook an earlier replacement would be lost under it.
    const EventQueue::FileChange change = events_.TakeFileChange();
    lock.unlock();
    written = events_.Apply(change);
  }
  // file_mutex_ has to be free by now. The other thread may hold mutex_ while it waits for
  // file_mutex_, and neither could go on.
  lock.lock();
  if (!written) events_.RequireRewrite();
  return written;
}

void ThreadedBuffer::KickQueue() {
  const Lock lock(mutex_);
  // Events still queued as Add tasks need no kick, since each brings a Send of its own.
  if (!events_.Empty()) Enqueue({BufferTaskType::Send});
}

void ThreadedBuffer::DestroyBuffer() {
  StopWorker();
  Drain();
  logger_.Info("BufferTaskQueue destroyed after ticks: {0}", 0);
}

bool ThreadedBuffer::HasPendingEvents() const {
  const Lock lock(mutex_);
  return !task_queue_.empty() || !wait_task_queue_.empty() || !events_.Empty() || send_pending_;
}

void ThreadedBuffer::Enqueue(BufferTask task) {
  (is_in_progress_ ? wait_task_queue_ : task_queue_).push_back(std::move(task));
  wake_.notify_one();
}

void ThreadedBuffer::EndPost() {
  // Cleared before the loop, or Enqueue would put the tasks straight back into wait_task_queue_.
  is_in_progress_ = false;
  send_pending_ = false;
  for (BufferTask& task : std::exchange(wait_task_queue_, {})) Enqueue(std::move(task));
  wake_.notify_one();
}

bool ThreadedBuffer::HasWork() const {
  return !send_pending_ && !(priority_task_queue_.empty() && task_queue_.empty());
}

// Once the worker has stopped, nothing more is posted and the file is left to Drain's one write.
void ThreadedBuffer::ProcessNextTask(Lock& lock) {
  auto& queue = priority_task_queue_.empty() ? task_queue_ : priority_task_queue_;
  // The task leaves its queue before it is carried out, because a Persist gives up the lock and
  // the queues may change meanwhile.
  const BufferTask task = std::move(queue.front());
  queue.pop_front();

  switch (task.type) {
    case BufferTaskType::Add:
      return events_.Append(*task.task_event);
    case BufferTaskType::RemoveHead:
      return events_.RemoveHead();
    case BufferTaskType::Send:
      // Stays false once the worker has stopped. Otherwise HasWork would answer false and Drain
      // would leave the tasks behind this one undone.
      send_pending_ = queue_running_;
      return;
    case BufferTaskType::Persist:
      if (queue_running_) WriteChange(lock);
  }
}

void ThreadedBuffer::Work() {
  Lock lock(mutex_);
  while (queue_running_) {
    if (HasWork()) {
      ProcessNextTask(lock);
    } else if (idle_ == Idle::Sleep) {
      // Any wake, even a spurious one, leads back to the checks above, so the wait needs no
      // condition of its own.
      wake_.wait(lock);
    } else {
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
  }
}

void ThreadedBuffer::StopWorker() {
  running_.End();
  {
    const Lock lock(mutex_);
    // Changed under the mutex, so the worker cannot miss the notice between its check and its
    // wait.
    queue_running_ = false;
  }
  wake_.notify_one();
  // The destructor calls this again after DestroyBuffer; the thread is no longer joinable then,
  // and the join is skipped.
  if (worker_.joinable()) worker_.join();
}

// Expects the worker to have stopped. EndPost brings in the tasks held back by a post and clears
// send_pending_, without which HasWork would refuse them.
void ThreadedBuffer::Drain() {
  Lock lock(mutex_);
  EndPost();
  while (HasWork()) ProcessNextTask(lock);
  events_.Save();
}

engine::Routine ThreadedBuffer::SendRoutine(ThreadedBuffer* buffer,
                                            support::Lifetime::Token running) {
  // The token is checked before each use of the pointer, because the buffer may have gone since
  // the last frame.
  while (!running.expired()) {
    buffer->PostHeadIfDue();
    co_await engine::NextFrame();
  }
}

void ThreadedBuffer::PostHeadIfDue() {
  Lock lock(mutex_);
  if (!std::exchange(send_pending_, false)) return;
  // Taking the flag gives the worker work again, even when nothing is posted below.
  wake_.notify_one();
  if (is_in_progress_ || !events_.Head()) return;
  is_in_progress_ = true;
  // A copy, because the worker may change the queue and void the pointer as soon as the lock is
  // released.
  const Event head = *events_.Head();
  lock.unlock();

  http_adapter_.SendEvent(config_, head, running_.Guard([this] { OnSuccess(); }),
                          running_.Guard([this] { OnFailure(); }));
}

// The removal is queued under the same lock that ends the post, so no Send can overtake it.
void ThreadedBuffer::OnSuccess() {
  config_.SetSDKOnline();
  const Lock lock(mutex_);
  priority_task_queue_.push_back({BufferTaskType::RemoveHead});
  priority_task_queue_.push_back({BufferTaskType::Persist});
  EndPost();
  // Asks for the next head, behind the removal of this one. If none is left, PostHeadIfDue finds
  // no head and posts nothing.
  Enqueue({BufferTaskType::Send});
}

// Queues no Send of its own, so a refusal alone does not cause a retry. Sends held back during the
// post are released, though, and try the head again.
void ThreadedBuffer::OnFailure() {
  config_.SetSDKOffline();
  const Lock lock(mutex_);
  events_.MarkHeadOffline();
  EndPost();
}

}  // namespace duovex::analytics
