#pragma once

#include <string_view>

#include "base/logger/logger.h"

namespace duovex::base::logger {

// The logger named after T, for code that holds none: `Log<Board>::Warn("Full at {0}", score)`.
template <class T>
class Log {
 public:
  static Logger& Instance() {
    static Logger& log = LoggerFactory::ForType<T>();
    return log;
  }

  static void Trace(const auto&... args) { Instance().Trace(args...); }
  static void Debug(const auto&... args) { Instance().Debug(args...); }
  static void Info(const auto&... args) { Instance().Info(args...); }
  static void Warn(const auto&... args) { Instance().Warn(args...); }
  static void Error(const auto&... args) { Instance().Error(args...); }
  static void AtLevel(LogLevel level, const auto&... args) { Instance().Log(level, args...); }

  // Accepted for callers' sake; it writes nothing.
  static void LogOnce(LogLevel /*level*/, std::string_view /*message*/) {}
};

}  // namespace duovex::base::logger
