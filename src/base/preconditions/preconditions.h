#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "support/format.h"

namespace duovex::base::preconditions {

struct PreconditionsResult {
  // Whether the check passed.
  explicit operator bool() const { return !error_message; }

  std::optional<std::string> error_message;
};

// Checks that report a failure and let the caller go on: it is logged, handed to the callback and
// returned. Each takes an optional message, which is a composite format only if arguments follow.
class Preconditions {
 public:
  using Callback = std::function<void(const std::string& message)>;
  using Text = std::optional<std::string_view>;

  static PreconditionsResult True(bool b, const auto&... message) {
    return Check(b, "Statement is not true.", message...);
  }
  static PreconditionsResult False(bool b, const auto&... message) {
    return Check(!b, "Statement is not false.", message...);
  }
  static PreconditionsResult Null(const auto& object, const auto&... message) {
    return Check(!object, "Object is not null when it's supposed to be null.", message...);
  }
  static PreconditionsResult NotNull(const auto& object, const auto&... message) {
    return Check(!!object, "Object is null when it's supposed to be not null.", message...);
  }
  static PreconditionsResult NullStruct(const auto& optional, const auto&... message) {
    return Check(!optional.has_value(),
                 "Nullable struct is not null when it's supposed to be null.", message...);
  }
  static PreconditionsResult NotNullStruct(const auto& optional, const auto&... message) {
    return Check(optional.has_value(), "Nullable struct is null when it's supposed to be not null.",
                 message...);
  }
  static PreconditionsResult NullOrEmpty(Text text, const auto&... message) {
    return Check(!text || text->empty(),
                 "String is not null or empty when it's supposed to be null or empty.", message...);
  }
  static PreconditionsResult NotNullOrEmpty(Text text, const auto&... message) {
    return Check(text && !text->empty(),
                 "String is null or empty when it's supposed to be not null or empty.", message...);
  }

  // One for the process, called on the thread of the failed check.
  static void EnablePreconditionFailCallback(Callback callback);
  static void DisablePreconditionFailCallback() { EnablePreconditionFailCallback(nullptr); }
  // There is no dialog, so this does nothing.
  static void SetEnableModalDialog(bool /*enable*/) {}

 private:
  static PreconditionsResult Check(bool holds, std::string_view default_message,
                                   std::string_view message = "", const auto&... args) {
    return holds ? PreconditionsResult()
                 : Fail(default_message, message, {support::FormatArgument(args)...});
  }

  // Throws std::invalid_argument for a message that does not fit its arguments.
  static PreconditionsResult Fail(std::string_view default_message, std::string_view message,
                                  std::initializer_list<support::FormatArgument> arguments);
};

}  // namespace duovex::base::preconditions
