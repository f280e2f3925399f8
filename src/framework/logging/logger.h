#pragma once

#include <concepts>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/log_data.h"

namespace duovex::framework {

class IAppender;

struct LoggerConsts {
  static constexpr std::string_view kSdkVersion = "4.0.1";
};

// A node in the tree of dotted categories. It takes its level and appender from its nearest
// ancestor that has one; the root writes Warn and worse to the engine's console. The tree lasts for
// the whole process. Any thread may create loggers and log; levels and appenders are set on the
// main thread.
//
//   Logger& logger_ = Logger::Factory::Create("KelvraGames.Framework.Foo");
//   logger_.Warn("Lost {0} of {1}", lost, total, error);  // A last exception is attached.
class Logger {
 public:
  static constexpr LogLevel kDefaultLogLevel = LogLevel::Warn;
  static constexpr std::string_view kGlobalName = "Global";

  struct Factory {
    // The same name always gives the same logger. A name that ends in a dot throws.
    static Logger& Create(std::string_view category_name);
    template <class T>
    static Logger& Create() {
      return Create(T::kClassName);
    }
    // A root of its own, outside the tree.
    static std::unique_ptr<Logger> Detached(std::string_view category_name);
  };

  static Logger& Global();

  Logger(std::string_view category, Logger* parent);
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  const std::string& Category() const { return category_; }
  const std::string& FullCategoryName() const { return full_category_name_; }
  Logger* Parent() const { return parent_; }
  std::vector<Logger*> Children() const;

  // Setting nothing makes a node inherit again, and gives a root its defaults back.
  LogLevel Level() const;
  void SetLevel(std::optional<LogLevel> level);
  std::shared_ptr<IAppender> Appender() const;
  void SetAppender(std::shared_ptr<IAppender> appender);

  bool IsLoggable(LogLevel level) const;

  // With no arguments the message is written as it stands, braces included. Never throws for a
  // pattern that does not fit its arguments.
  template <class... Args>
  void Log(LogLevel level, std::string_view message, const Args&... args) const {
    if (!IsLoggable(level)) return;
    LogData data{.log_level = level, .message = std::string(message)};
    [[maybe_unused]] std::size_t left = sizeof...(args);
    (AddArgument(data, args, --left == 0), ...);
    Write(data);
  }

#define DUOVEX_LOG_SHORTCUT(Name)                                  \
  template <class... Args>                                         \
  void Name(std::string_view message, const Args&... args) const { \
    Log(LogLevel::Name, message, args...);                         \
  }
  DUOVEX_LOG_SHORTCUT(Fatal)
  DUOVEX_LOG_SHORTCUT(Error)
  DUOVEX_LOG_SHORTCUT(Warn)
  DUOVEX_LOG_SHORTCUT(Info)
  DUOVEX_LOG_SHORTCUT(Debug)
  DUOVEX_LOG_SHORTCUT(Trace)
  DUOVEX_LOG_SHORTCUT(Custom)
#undef DUOVEX_LOG_SHORTCUT

 private:
  template <class T>
  static void AddArgument(LogData& data, const T& value, [[maybe_unused]] bool is_last) {
    if constexpr (std::derived_from<T, std::exception> || std::same_as<T, std::exception_ptr>) {
      if (is_last) {
        data.exception = ExceptionInfo::Of(value);
      } else {
        data.args.emplace_back(ExceptionInfo::Of(value));
      }
    } else {
      data.args.emplace_back(value);
    }
  }

  Logger& Child(std::string_view category);
  void Write(LogData& data) const;

  Logger* parent_;
  std::string category_;
  std::string full_category_name_;
  std::map<std::string, std::unique_ptr<Logger>, std::less<>> children_;
  std::optional<LogLevel> level_;
  std::shared_ptr<IAppender> appender_;
};

}  // namespace duovex::framework
