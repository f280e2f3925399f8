#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/logger/config.h"
#include "base/logger/print_util.h"

namespace duovex::base::logger {

// Takes messages to the appenders: the default one at once, a host's own perhaps later.
class NoxLoggerDispatcherBase {
 public:
  virtual ~NoxLoggerDispatcherBase() = default;

  virtual void AddLogMessage(const LogMessage& message) = 0;
  virtual void ProcessLoggedMessages() = 0;
};

// A named source of messages. Each level takes a composite-format message and its arguments, with
// an optional exception before or right after the message:
//   logger.Warn(error, "Gave up on {0} after {1} tries", name, tries);
// A level that is off costs one test: nothing is converted, and a function argument is not called.
class Logger {
 public:
  explicit Logger(std::string name);

  bool IsEnabled(LogLevel level) const { return Mask(level) != 0; }

  // clang-format off
  void Trace(const auto&... args) const { Log(LogLevel::Trace, args...); }
  void Debug(const auto&... args) const { Log(LogLevel::Debug, args...); }
  void Info(const auto&... args) const { Log(LogLevel::Info, args...); }
  void Warn(const auto&... args) const { Log(LogLevel::Warn, args...); }
  void Error(const auto&... args) const { Log(LogLevel::Error, args...); }
  // clang-format on

  void Log(LogLevel level, std::string_view message, const auto&... args) const {
    if (IsEnabled(level)) DoLog(level, nullptr, message, {Argument(args)...});
  }
  void Log(LogLevel level, const std::exception& error, std::string_view message,
           const auto&... args) const {
    if (IsEnabled(level)) DoLog(level, &error, message, {Argument(args)...});
  }
  void Log(LogLevel level, std::string_view message,
           const std::derived_from<std::exception> auto& error, const auto&... args) const {
    Log(level, error, message, args...);
  }

  // For dispatchers.
  void WriteMessageToAppenders(const LogMessage& message) const;

  static NoxLoggerDispatcherBase& NoxLoggerDispatcherInstance();
  static void ProcessLoggedMessages() { NoxLoggerDispatcherInstance().ProcessLoggedMessages(); }

 private:
  struct Argument {
    template <class T>
    explicit Argument(const T& value) {
      if constexpr (std::invocable<T>) {
        print = [&value] { return PrintUtil::ConvertToString(value()); };
      } else {
        print = [&value] { return PrintUtil::ConvertToString(value); };
      }
      if constexpr (std::derived_from<T, std::exception>) exception = &value;
    }

    std::function<std::string()> print;
    const std::exception* exception = nullptr;
  };

  struct Route {
    std::atomic<std::uint32_t> mask = 0;
    std::atomic<bool> uses_stack_trace = false;
  };

  std::uint32_t Mask(LogLevel level) const {
    const auto index = static_cast<std::size_t>(level);
    return index < routes_.size() ? routes_[index].mask.load(std::memory_order_relaxed) : 0;
  }
  void ConfigureAppenders();
  void DoLog(LogLevel level, const std::exception* error, std::string_view message,
             std::initializer_list<Argument> arguments) const;
  static void Substitute(LogMessage& message, std::initializer_list<Argument> arguments);

  std::string name_;
  std::array<Route, 5> routes_;
  Config::Subscription subscription_;
};

// Hands out one logger for each name, for the life of the process.
class LoggerFactory {
 public:
  static Logger& ForName(std::string_view name);

  // T gives its full name as `kTypeName`.
  template <class T>
  static Logger& ForType() {
    return ForName(T::kTypeName);
  }
};

}  // namespace duovex::base::logger
