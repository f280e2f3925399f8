#pragma once

#include "base/logger/log_message.h"

namespace duovex::base::logger {

// Where messages end up. Whatever one throws costs only its own copy of the message.
class IAppender {
 public:
  virtual ~IAppender() = default;

  virtual void WriteMessage(const LogMessage& message) = 0;
};

// An appender that can ask for stack traces; it must say yes to both questions.
class AppenderBase : public IAppender {
 public:
  virtual bool UsesStackTrace() const { return false; }
  virtual bool UsesStackTraceForLevel(LogLevel /*level*/) const { return false; }
};

// Writes to the standard output.
class ConsoleAppender : public AppenderBase {
 public:
  void WriteMessage(const LogMessage& message) override;
};

}  // namespace duovex::base::logger
