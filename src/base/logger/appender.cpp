/*
 * Formats a message, stamped in UTC, as text that goes to the standard output in a single write.
 */
#include "base/logger/appender.h"

#include <cstdio>

#include "support/format.h"
#include "support/text.h"

namespace duovex::base::logger {

void ConsoleAppender::WriteMessage(const LogMessage& message) {
  std::string line = support::Format(
      "{0:yyyy-MM-dd HH:mm:sszzz} [{1}] {2}: {3}", message.time_occurred.ToUtc(), message.name,
      support::ToUpper(support::EnumName(message.level)), support::LogLine(message.message));
  // This part ends its own line, so a blank line follows an exception.
  if (message.exception)
    line += "\n  Exception: " + support::LogLine(message.exception->ToString()) + "\n";
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace duovex::base::logger
