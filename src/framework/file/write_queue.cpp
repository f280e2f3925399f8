/*
 * Hands file writes to one background thread, which takes them from the front of a queue and runs
 * them with the mutex released. That mutex guards all the shared state; wake_ tells the thread
 * that its conditions may have changed, and done_ tells blocked callers that a write has ended. A
 * caller can also write on its own thread, and the queue then keeps off that file until it is
 * finished.
 */
#include "framework/file/write_queue.h"

#include <algorithm>
#include <utility>

#include "support/elsewhere.h"

namespace duovex::framework {

WriteQueue& WriteQueue::Instance() {
  static WriteQueue queue;
  return queue;
}

WriteQueue::~WriteQueue() {
  Leave();
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex so that the thread cannot miss it between testing its condition and
    // going to sleep. Run returns only once the queue is empty, so the join waits for the
    // remaining writes.
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WriteQueue::Hand(const std::filesystem::path& file, Write write) {
  {
    const std::lock_guard lock(mutex_);
    const auto same =
        std::ranges::find_if(waiting_, [&](const auto& entry) { return entry.first == file; });
    if (same != waiting_.end()) {
      // The newer write takes over the older one's place: A, B and then a new A run as new A, B.
      // One already running has left the queue, so it is not replaced.
      same->second = std::move(write);
      return;
    }
    waiting_.emplace_back(file, std::move(write));
    if (!thread_.joinable()) thread_ = std::thread(support::Elsewhere([this] { Run(); }));
  }
  wake_.notify_one();
}

void WriteQueue::WriteHere(const std::filesystem::path& file, const Write& write) {
  {
    std::unique_lock lock(mutex_);
    WaitWhileHolding(lock, file);
    // Marked under the same lock that ended the wait, leaving no gap in which the queue could
    // start on this file.
    written_here_.push_back(file);
  }
  write();
  {
    const std::lock_guard lock(mutex_);
    written_here_.erase(std::ranges::find(written_here_, file));
  }
  done_.notify_all();
  wake_.notify_one();
}

void WriteQueue::WaitFor(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  WaitWhileHolding(lock, file);
}

void WriteQueue::WaitWhileHolding(std::unique_lock<std::mutex>& lock,
                                  const std::filesystem::path& file) {
  // A count above zero lets Run write despite a hold; otherwise this wait could last as long as
  // the hold.
  ++waits_;
  wake_.notify_one();
  done_.wait(lock, [&] { return !Holds(file); });
  --waits_;
}

std::shared_future<std::error_code> WriteQueue::Ticket() {
  std::promise<std::error_code> promise;
  std::shared_future<std::error_code> ticket = promise.get_future().share();
  {
    const std::lock_guard lock(mutex_);
    // With nothing queued or running, no later pass of Run need come to fulfil the promise, so it
    // is fulfilled here.
    if (waiting_.empty() && !writing_) {
      promise.set_value({});
    } else {
      tickets_.push_back(std::move(promise));
    }
  }
  wake_.notify_one();
  return ticket;
}

void WriteQueue::Wake() {
  const std::lock_guard lock(mutex_);
  wake_.notify_one();
}

bool WriteQueue::Holds(const std::filesystem::path& file) const {
  return writing_ == file || IsWrittenHere(file) ||
         std::ranges::any_of(waiting_, [&](const auto& entry) { return entry.first == file; });
}

bool WriteQueue::IsWrittenHere(const std::filesystem::path& file) const {
  return std::ranges::find(written_here_, file) != written_here_.end();
}

void WriteQueue::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    // The oldest write waits while its file is written elsewhere, and those after it with it.
    wake_.wait(lock, [this] {
      if (waiting_.empty()) return stopping_;
      return !IsWrittenHere(waiting_.front().first) &&
             (stopping_ || waits_ > 0 || !tickets_.empty() || !Holding());
    });
    if (waiting_.empty()) return;
    auto [file, write] = std::move(waiting_.front());
    waiting_.pop_front();
    // Set before unlocking, so that Holds still reports the file after its entry has left the
    // queue.
    writing_ = file;
    lock.unlock();
    write();
    lock.lock();
    writing_.reset();
    // Tickets wait for the whole queue, including writes handed over after they were issued.
    if (waiting_.empty()) {
      for (auto& ticket : std::exchange(tickets_, {})) ticket.set_value({});
    }
    done_.notify_all();
  }
}

}  // namespace duovex::framework
