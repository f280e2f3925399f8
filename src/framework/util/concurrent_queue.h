#pragma once

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/errors/exceptions.h"

namespace duovex::framework {

// A first-in first-out queue for several threads. Each call is atomic; a sequence of them is not.
template <class T>
class ConcurrentQueue {
 public:
  ConcurrentQueue() = default;

  static ConcurrentQueue InitFromArray(const std::vector<T>& values) {
    return ConcurrentQueue(values);
  }

  int Count() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(items_.size());
  }

  void Enqueue(T item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }

  // Peek and Dequeue throw InvalidOperationException when the queue is empty.
  T Peek() const {
    const std::lock_guard lock(mutex_);
    RequireItem();
    return items_.front();
  }

  T Dequeue() {
    const std::lock_guard lock(mutex_);
    RequireItem();
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }

  void Clear() {
    const std::lock_guard lock(mutex_);
    items_.clear();
  }

  // Oldest first.
  std::vector<T> ToArray() const {
    const std::lock_guard lock(mutex_);
    return {items_.begin(), items_.end()};
  }

 private:
  explicit ConcurrentQueue(const std::vector<T>& values) : items_(values.begin(), values.end()) {}

  void RequireItem() const {
    if (items_.empty()) throw InvalidOperationException("Queue empty.");
  }

  mutable std::mutex mutex_;
  std::deque<T> items_;
};

}  // namespace duovex::framework
