#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <sigc++/sigc++.h>

namespace duovex::framework {

// A callback that can be compared, so that it can be found again in a list. Two made from the same
// object and method are equal; one made from a lambda equals only its own copies.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <class Function>
  requires(!std::derived_from<std::decay_t<Function>, Delegate> &&
           std::invocable<Function&, Args...>) Delegate(Function function)
      : state_(std::make_shared<State>(State{std::move(function)})) {}

  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(Target* target, Method method)
      : state_(std::make_shared<State>(
            State{std::bind_front(method, target), target, method, &SameMethod<Method>})) {}

  explicit operator bool() const { return state_ && state_->call; }
  void operator()(Args... args) const { state_->call(args...); }

  bool operator==(const Delegate& other) const {
    if (state_ == other.state_) return true;
    return state_ && other.state_ && state_->target && state_->target == other.state_->target &&
           state_->same_method(state_->method, other.state_->method);
  }

 private:
  struct State {
    std::function<void(Args...)> call;
    const void* target = nullptr;
    std::any method;
    bool (*same_method)(const std::any&, const std::any&) = nullptr;
  };

  template <class Method>
  static bool SameMethod(const std::any& own, const std::any& other) {
    const Method* method = std::any_cast<Method>(&other);
    return method && *method == std::any_cast<Method>(own);
  }

  std::shared_ptr<State> state_;
};

// Lets an entry of a hand-kept listener list be ended through an ordinary connection.
class ConnectionAnchor {
 public:
  sigc::connection Connection() { return sigc::connection(slot_); }
  bool Connected() const { return !slot_.empty(); }
  void Disconnect() { slot_.disconnect(); }

 private:
  sigc::slot<void()> slot_ = [] {};
};

// Delegates called in the order they were added. A round works on a copy of the list, so Add and
// Remove take effect from the next one; a delegate whose connection has ended is never called.
template <class... Args>
class DelegateList {
 public:
  using Callback = Delegate<Args...>;

  sigc::connection Add(Callback callback) {
    if (!callback) return {};
    std::erase_if(entries_, [](const auto& entry) { return !entry->anchor.Connected(); });
    auto& entry = entries_.emplace_back(std::make_shared<Entry>());
    entry->callback = std::move(callback);
    return entry->anchor.Connection();
  }

  // Adds only a delegate that is not listed yet.
  sigc::connection AddOnce(Callback callback) {
    const auto listed = FindLast(callback);
    return listed == entries_.rend() ? Add(std::move(callback)) : (*listed)->anchor.Connection();
  }

  // Takes away the most recent registration of the delegate.
  void Remove(const Callback& callback) {
    const auto listed = FindLast(callback);
    if (listed != entries_.rend()) entries_.erase(std::next(listed).base());
  }

  void operator()(Args... args) const {
    for (const auto& entry : std::vector(entries_)) {
      if (entry->anchor.Connected()) entry->callback(args...);
    }
  }

 private:
  struct Entry {
    Callback callback;
    ConnectionAnchor anchor;
  };

  auto FindLast(const Callback& callback) {
    return std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& entry) {
      return entry->anchor.Connected() && entry->callback == callback;
    });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace duovex::framework
