#pragma once

#include <exception>
#include <optional>
#include <string>

#include "support/date_time.h"
#include "support/enum_names.h"

// The rule-driven category logger. Its state belongs to the process; any thread may use it.
namespace duovex::base::logger {

class Logger;

DUOVEX_ENUM(LogLevel, Trace, Debug, Info, Warn, Error);

// What is kept of an exception, so that a message can outlive it.
struct LoggedException {
  explicit LoggedException(const std::exception& error);

  std::string ToString() const { return type_name + ": " + message; }

  std::string type_name;
  std::string message;
};

// A formatted message on its way to the appenders. A dispatcher may queue it.
struct LogMessage {
  const Logger* logger = nullptr;
  LogLevel level = LogLevel::Trace;
  std::string name;
  std::string message;
  std::optional<LoggedException> exception;
  // Taken only when an appender asks for it.
  std::optional<std::string> stack_trace;
  support::DateTime time_occurred = Now();

  static support::DateTime Now();
};

std::string CurrentStackTrace();

}  // namespace duovex::base::logger
