#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/errors/exceptions.h"
#include "support/date_time.h"
#include "support/enum_names.h"
#include "support/format.h"

namespace duovex::framework {

// A higher number is more detailed.
DUOVEX_ENUM(LogLevel, Off = 0, Fatal = 10, Error = 20, Warn = 30, Info = 40, Debug = 50, Trace = 60,
            Custom = 70, All = 100);

constexpr bool IsMoreSpecificThan(LogLevel level, LogLevel other) { return level >= other; }

// One entry on its way to an appender.
struct LogData {
  LogLevel log_level = LogLevel::Off;
  std::string message;
  std::vector<support::FormatArgument> args;
  support::DateTime time;
  std::string category;
  std::string full_category_name;
  std::optional<ExceptionInfo> exception;

  // The message with its arguments filled in; as it stands if there are none or they do not fit.
  std::string Text() const;

  // Prints every field to standard output.
  bool Dump() const;
};

}  // namespace duovex::framework
