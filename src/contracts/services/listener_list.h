#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "support/signal.h"

namespace duovex::contracts {

// Names a listener, as a rule by the address of the object that listens. A listener needs a key
// only to be recognised when it is added twice, or to be removed without its connection.
using ListenerKey = const void*;

// What a list does with a listener whose key it already holds.
enum class Duplicates { CalledOnce, CalledEachTime };

// The listeners of one game service, called in the order they were added. One added during a
// notification waits for the next; one removed during it is skipped.
template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  explicit ListenerList(Duplicates duplicates = Duplicates::CalledOnce) : duplicates_(duplicates) {}

  [[nodiscard]] support::ScopedConnection Add(Listener listener, ListenerKey key) {
    if (!listener) return {};
    const bool once = key && duplicates_ == Duplicates::CalledOnce;
    sigc::connection connection =
        signal_.connect([listener = std::move(listener), key, once](Called& called, Args... args) {
          if (once) {
            if (std::ranges::count(called, key) > 0) return;
            called.push_back(key);
          }
          listener(args...);
        });
    std::erase_if(keyed_, [](const Keyed& entry) { return !entry.connection.connected(); });
    if (key) keyed_.push_back({key, connection});
    return connection;
  }

  // Undoes the key's first addition, or all of them where they count as one. False without any.
  bool Remove(ListenerKey key) {
    bool removed = false;
    for (Keyed& entry : keyed_) {
      if (entry.key != key || !entry.connection.connected()) continue;
      entry.connection.disconnect();
      removed = true;
      if (duplicates_ == Duplicates::CalledEachTime) break;
    }
    return removed;
  }

  void Notify(Args... args) {
    Called called;
    signal_.emit(called, args...);
  }

  void Clear() {
    signal_.clear();
    keyed_.clear();
  }

 private:
  using Called = std::vector<ListenerKey>;
  struct Keyed {
    ListenerKey key;
    sigc::connection connection;
  };

  Duplicates duplicates_;
  support::Signal<Called&, Args...> signal_;
  std::vector<Keyed> keyed_;
};

}  // namespace duovex::contracts
