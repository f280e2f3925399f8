/*
 * Pieces pass from Queue through a locked deque to Work, which runs them one at a time and posts
 * each delivery to Runtime. One condition variable serves both Work and Drain, hence notify_all
 * throughout. A count shared by all workers spans queueing to delivery.
 */
#include "engine/core/worker.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "support/elsewhere.h"

namespace duovex::engine {
namespace {

struct Undelivered {
  int count = 0;
};

int& UndeliveredCount() { return Singleton<Undelivered>().count; }

}  // namespace

int Worker::InFlight() { return HasEngine() ? UndeliveredCount() : 0; }

Worker::~Worker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Worker::Drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void Worker::Queue(Piece piece) {
  ++UndeliveredCount();
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(piece));
  }
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::thread(support::Elsewhere([this] { Work(); }));
}

void Worker::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // Tests the queue, not ending_, so pieces still waiting run before the thread ends and the
    // destructor's join returns.
    if (waiting_.empty()) return;
    Piece piece = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    std::function<void()> delivery;
    RunGuarded([&] { delivery = piece(); });
    // Frees what the piece still holds before Drain can find the worker idle.
    piece = nullptr;
    Runtime::Post([delivery = std::move(delivery)] {
      --UndeliveredCount();
      if (delivery) RunGuarded(delivery);
    });
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace duovex::engine
