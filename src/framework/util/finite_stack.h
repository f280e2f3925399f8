#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace duovex::framework {

// A stack that forgets its oldest item when it is full.
template <class T>
class FiniteStack {
 public:
  explicit FiniteStack(int size) : size_(size) {}

  void PushItem(T item) {
    items_.push_back(std::move(item));
    if (Count() > size_) items_.pop_front();
  }

  // The newest item; nothing when empty.
  std::optional<T> PopItem() {
    if (items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.back()));
    items_.pop_back();
    return item;
  }

  void ClearItems() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  // Oldest first.
  const std::deque<T>& Items() const { return items_; }

 private:
  int size_;
  std::deque<T> items_;
};

}  // namespace duovex::framework
