/*
 * Turns a failed check into one line of text, then logs it, passes it to the process-wide callback
 * and returns it, in that order.
 */
#include "base/preconditions/preconditions.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "base/logger/log.h"

namespace duovex::base::preconditions {
namespace {

struct PreconditionsFail {
  static constexpr std::string_view kTypeName = "Varnox.Core.ErrorHandling.PreconditionsFail";
};

std::atomic<std::shared_ptr<const Preconditions::Callback>> fail_callback;

}  // namespace

void Preconditions::EnablePreconditionFailCallback(Callback callback) {
  fail_callback = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

PreconditionsResult Preconditions::Fail(std::string_view default_message, std::string_view message,
                                        std::initializer_list<support::FormatArgument> arguments) {
  // Without arguments the message is taken literally, so braces in it need no escaping.
  const auto custom =
      arguments.size() == 0 ? std::string(message) : support::TryFormat(message, arguments);
  // This comes before the report, so a message that does not fit is neither logged nor handed to
  // the callback.
  if (!custom)
    throw std::invalid_argument("The message does not fit its arguments: " + std::string(message));

  const std::string failure =
      support::Format("Precondition Failed! {0} {1}", default_message, *custom);
  logger::Log<PreconditionsFail>::Error(failure);
  // The loaded pointer keeps this callback alive while it runs, even if another thread replaces it
  // meanwhile.
  if (const auto callback = fail_callback.load()) (*callback)(failure);
  return {failure};
}

}  // namespace duovex::base::preconditions
