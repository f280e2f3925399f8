/*
 * Queues actions and error handlers in a chain that a Promise shares with its two settlers, and
 * runs them when a settler is called. Then and Catch add to the queues and open both locks. A
 * resolve takes one action off the front, while a reject, or an action that throws, uses up the
 * queued handlers.
 */
#include "framework/util/promise.h"

#include <deque>
#include <utility>

#include "engine/core/console.h"
#include "engine/motion/tween.h"

namespace duovex::framework {

using engine::Console;

class Promise::Chain {
 public:
  void OnResolve(const AnyValue& data) {
    if (resolve_lock_) return;
    Console::Log("[Promise] OnResolve");
    ExecuteNextAction(data);
    resolve_lock_ = true;
  }

  void OnReject(const AnyValue& data) {
    if (reject_lock_) return;
    Console::Log("[Promise] OnReject");
    ExecuteException(data, std::make_exception_ptr(PromiseRejectException()));
    reject_lock_ = true;
  }

  void Unlock() { resolve_lock_ = reject_lock_ = false; }

  std::deque<Action> actions;
  std::deque<ErrorHandler> errors;

 private:
  void ExecuteNextAction(const AnyValue& data) {
    if (actions.empty()) return;
    Console::Log("[Promise] Executing new action.");
    // Taken off the queue before the call, so the action may queue others with Then, and one that
    // throws is not run again.
    const Action action = std::move(actions.front());
    actions.pop_front();
    try {
      action(data);
    } catch (const std::exception& error) {
      // Only exceptions derived from std::exception get here; others pass the handlers by.
      Console::LogException(error);
      if (errors.empty()) throw;
      Console::Log("[Promise] Executing error.");
      ExecuteException(data, std::current_exception());
    }
  }

  void ExecuteException(const AnyValue& data, const std::exception_ptr& error) {
    // The queue is emptied first, so a handler runs once, and one that Catch adds during the loop
    // waits for the next error.
    for (const auto& handler : std::exchange(errors, {})) handler(data, error);
  }

  // Two separate locks: a resolve does not keep a later reject from running the handlers, nor the
  // reverse.
  bool resolve_lock_ = false;
  bool reject_lock_ = false;
};

Promise::Promise(Body promise_context) : chain_(std::make_shared<Chain>()) {
  Console::Log("[Promise] executing main context...");
  // Each settler holds the chain through its own call, since an action may destroy the settler.
  Action resolve = [chain = chain_](const AnyValue& data) {
    std::shared_ptr(chain)->OnResolve(data);
  };
  Action reject = [chain = chain_](const AnyValue& data) {
    std::shared_ptr(chain)->OnReject(data);
  };
  engine::tween::DelayedCall(
      0, [body = std::move(promise_context), resolve, reject] { body(resolve, reject); });
}

Promise& Promise::Then(Action then_context) {
  chain_->actions.push_back(std::move(then_context));
  Reset();
  return *this;
}

Promise& Promise::Catch(ErrorHandler exception_context) {
  chain_->errors.push_back(std::move(exception_context));
  Reset();
  return *this;
}

void Promise::Reset() { chain_->Unlock(); }

}  // namespace duovex::framework
