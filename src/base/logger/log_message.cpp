/*
 * Captures what a message records at the moment of logging: the exception's type and text, the
 * time in milliseconds, and the call stack.
 */
#include "base/logger/log_message.h"

#include <execinfo.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "support/type_name.h"

namespace duovex::base::logger {

LoggedException::LoggedException(const std::exception& error)
    : type_name(support::TypeName(typeid(error))), message(error.what()) {}

support::DateTime LogMessage::Now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return support::DateTime::FromUnixMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string CurrentStackTrace() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                             std::free);
  std::string trace;
  // Starts at 1 to leave out this function's own frame. If the names could not be allocated, the
  // trace is empty. They share one block with their array, so a single free releases both.
  for (int i = 1; names && i < count; ++i) trace += std::string("  at ") + names[i] + "\n";
  return trace;
}

}  // namespace duovex::base::logger
