#pragma once

#include <string_view>

namespace duovex::ads::engine {

// The ad engine's warnings. They, and the native SDK's own log, are off until switched on.
class Logger {
 public:
  Logger() = delete;

  static bool Enabled();
  static void SetEnabled(bool enabled);
  static void SetMemoryLogEnabled(bool enabled);

  static void LogWarning(std::string_view message);
  // Leaves the message's text out, since it may hold a token.
  static void LogMalformedMessage(std::string_view what);
};

}  // namespace duovex::ads::engine
