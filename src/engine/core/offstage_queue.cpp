/*
 * Runs queued pieces one by one on a worker thread and hands their results over on the main
 * thread. Only the main thread touches the deliveries; the mutex guards what both threads share.
 * An id ties the two sides together: Run puts it in done_, and Poll looks up its delivery. Cancel
 * removes the delivery, so an id that still turns up in done_ finds nothing to call.
 */
#include "engine/core/offstage_queue.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/engine_state.h"
#include "support/elsewhere.h"

namespace duovex::engine {

OffstageQueue::~OffstageQueue() { Stop(); }

void OffstageQueue::Stop() {
  // The waiting pieces are dropped before the quit is asked, since the wait in Run keeps returning
  // true while any piece waits.
  CancelAll();
  quit_.request_stop();
  if (thread_.joinable()) thread_.join();
}

Offstage::Id OffstageQueue::Queue(std::function<void(const std::stop_token&)> work,
                                  std::function<void()> deliver) {
  const Offstage::Id id = ++last_id_;
  deliveries_.emplace(id, std::move(deliver));
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({id, std::move(work)});
  }
  woken_.notify_one();
  if (!thread_.joinable()) {
    thread_ = std::thread(support::Elsewhere([this, quit = quit_.get_token()] { Run(quit); }));
  }
  return id;
}

void OffstageQueue::Cancel(Offstage::Id id) {
  if (deliveries_.erase(id) == 0) return;
  // Declared ahead of the lock, so that what a dropped piece captured is destroyed after the mutex
  // is released.
  std::function<void(const std::stop_token&)> unstarted;
  {
    const std::lock_guard lock(mutex_);
    const auto waiting = std::ranges::find(waiting_, id, &Piece::id);
    if (waiting != waiting_.end()) {
      unstarted = std::move(waiting->work);
      waiting_.erase(waiting);
    } else if (working_on_ == id) {
      // A piece under way is only asked to stop; Cancel does not wait for it.
      working_stop_.request_stop();
    }
  }
}

void OffstageQueue::CancelAll() {
  while (!deliveries_.empty()) Cancel(deliveries_.begin()->first);
}

bool OffstageQueue::HasEnded() const {
  const std::lock_guard lock(mutex_);
  return !done_.empty();
}

void OffstageQueue::Poll() {
  std::vector<Offstage::Id> done;
  {
    const std::lock_guard lock(mutex_);
    done.swap(done_);
  }
  for (const Offstage::Id id : done) {
    // A delivery may cancel others, so each leaves the map before it runs.
    auto delivery = deliveries_.extract(id);
    if (delivery) RunGuarded(delivery.mapped());
  }
}

void OffstageQueue::Run(const std::stop_token& quit) {
  std::unique_lock lock(mutex_);
  while (woken_.wait(lock, quit, [this] { return !waiting_.empty(); })) {
    Piece piece = std::move(waiting_.front());
    waiting_.pop_front();
    working_on_ = piece.id;
    // Each piece gets a fresh source, as a stop once asked cannot be withdrawn and would reach the
    // next piece too.
    working_stop_ = {};
    const std::stop_token stop = working_stop_.get_token();
    const std::stop_callback on_quit(quit,
                                     [source = working_stop_]() mutable { source.request_stop(); });
    lock.unlock();
    RunGuarded([&] { piece.work(stop); });
    // Frees the captures while unlocked, and before the id is reported, so they are gone by the
    // time the delivery runs.
    piece.work = nullptr;
    lock.lock();
    working_on_ = 0;
    done_.push_back(piece.id);
  }
}

}  // namespace duovex::engine
