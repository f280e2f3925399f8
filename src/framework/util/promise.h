#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "framework/errors/exceptions.h"
#include "framework/util/any_value.h"

namespace duovex::framework {

DUOVEX_EXCEPTION(PromiseRejectException);

// A one-shot chain. The body runs in the next tween pass, so the calls to Then that follow the
// constructor are in place by then. One resolve runs one action, the oldest; further resolves are
// ignored until Then, Catch or Reset. The chain lives on in its resolve and reject, so the Promise
// itself may be a temporary. Main thread only.
class Promise {
 public:
  using Action = std::function<void(const AnyValue& data)>;
  using ErrorHandler = std::function<void(const AnyValue& data, std::exception_ptr error)>;
  using Body = std::function<void(Action resolve, Action reject)>;

  explicit Promise(Body promise_context);

  Promise& Then(Action then_context);
  // A reject, or an action that throws, runs every handler queued so far. With none queued, the
  // action's exception reaches the caller of resolve.
  Promise& Catch(ErrorHandler exception_context);
  void Reset();

 private:
  class Chain;

  std::shared_ptr<Chain> chain_;
};

}  // namespace duovex::framework
