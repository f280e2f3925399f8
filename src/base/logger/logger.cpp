/*
 * Carries a message from a log call to its appenders. Each logger stores a mask for every level,
 * rebuilt on each config change, so a disabled level is turned away before DoLog. DoLog fills in
 * the message and passes it to the dispatcher, which brings it back to WriteMessageToAppenders.
 */
#include "base/logger/logger.h"

#include <map>
#include <mutex>

#include "base/logger/implementations.h"

namespace duovex::base::logger {
namespace {

class NoxLoggerDispatcher : public NoxLoggerDispatcherBase {
 public:
  void AddLogMessage(const LogMessage& message) override {
    message.logger->WriteMessageToAppenders(message);
  }
  void ProcessLoggedMessages() override {}
};

// Drops what is logged from inside an appender or an argument, on the same thread.
class ReentrancyGuard {
 public:
  // A flag, not a count: the destructor clears it outright, so DoLog must test it before making a
  // guard.
  ReentrancyGuard() { held = true; }
  ~ReentrancyGuard() { held = false; }

  static inline thread_local bool held = false;
};

std::vector<std::shared_ptr<IAppender>> AppendersOf(std::uint32_t mask) {
  std::vector<std::shared_ptr<IAppender>> appenders;
  for (int bit = 0; bit < Config::kMaxAppenders; ++bit) {
    if (auto appender = mask >> bit & 1 ? Config::GetAppender(bit) : nullptr)
      appenders.push_back(std::move(appender));
  }
  return appenders;
}

}  // namespace

Logger::Logger(std::string name) : name_(std::move(name)) {
  ConfigureAppenders();
  // The listener captures this logger's address, so the logger must stay where it is; its atomics
  // rule out moving, and the factory's map builds it in place.
  subscription_ = Config::OnConfigChanged([this] { ConfigureAppenders(); });
}

void Logger::ConfigureAppenders() {
  for (const LogLevel level : support::EnumValues<LogLevel>()) {
    const std::uint32_t mask = Config::Current()->GetAppenders(name_, level);
    bool uses_stack_trace = false;
    for (const auto& appender : AppendersOf(mask)) {
      // An appender that implements only IAppender is never asked, and gets no trace on its own
      // account.
      const auto* base = dynamic_cast<const AppenderBase*>(appender.get());
      uses_stack_trace |= base && base->UsesStackTrace() && base->UsesStackTraceForLevel(level);
    }
    routes_[static_cast<int>(level)].mask = mask;
    routes_[static_cast<int>(level)].uses_stack_trace = uses_stack_trace;
  }
}

void Logger::DoLog(LogLevel level, const std::exception* error, std::string_view text,
                   std::initializer_list<Argument> arguments) const {
  if (ReentrancyGuard::held || text.empty()) return;
  const ReentrancyGuard guard;

  LogMessage message{this, level, name_, std::string(text)};
  if (error) message.exception.emplace(*error);
  // Without arguments, braces in the text are left as they are.
  if (arguments.size() > 0 && support::Contains(text, "{")) Substitute(message, arguments);
  if (routes_[static_cast<int>(level)].uses_stack_trace) message.stack_trace = CurrentStackTrace();
  NoxLoggerDispatcherInstance().AddLogMessage(message);
}

// An exception among the arguments that no placeholder names is not lost: it becomes the message's
// own or, if there is one already, a note.
void Logger::Substitute(LogMessage& message, std::initializer_list<Argument> arguments) {
  std::vector<support::FormatArgument> printed;
  std::string notes;
  for (const Argument& argument : arguments) {
    // The count of printed arguments is the index of this one. For "Failed {0}" with a name and an
    // error, the error has index 1; "{1}" is not in the text, so it becomes the message's
    // exception.
    if (argument.exception &&
        !support::Contains(message.message, "{" + std::to_string(printed.size()) + "}")) {
      if (message.exception) {
        notes += "\nDetected exception in incorrectly formatted log:\n" + argument.print();
      } else {
        message.exception.emplace(*argument.exception);
      }
    }
    printed.emplace_back(argument.print());
  }
  // A text that cannot be formatted is kept as written. The notes are added afterwards, so braces
  // in them are not taken for placeholders.
  message.message = support::TryFormat(message.message, printed).value_or(message.message) + notes;
}

void Logger::WriteMessageToAppenders(const LogMessage& message) const {
  // Reads the mask again, so a message that waited in a queue follows the routes in force when it
  // is written.
  for (const auto& appender : AppendersOf(Mask(message.level))) {
    try {
      appender->WriteMessage(message);
    } catch (...) {
      // The other appenders still get the message.
    }
  }
}

NoxLoggerDispatcherBase& Logger::NoxLoggerDispatcherInstance() {
  // Resolved once, on first use; a dispatcher that a host adds later is not picked up.
  static const auto hosts = Implementations<NoxLoggerDispatcherBase>::TryResolve(kEngineDispatcher);
  static NoxLoggerDispatcher synchronous;
  return hosts ? *hosts : synchronous;
}

Logger& LoggerFactory::ForName(std::string_view name) {
  static std::recursive_mutex mutex;
  static std::map<std::string, Logger> loggers;
  const std::lock_guard lock(mutex);
  // Map nodes do not move and none is erased, so the reference stays good while other loggers are
  // added.
  return loggers.try_emplace(std::string(name), std::string(name)).first->second;
}

}  // namespace duovex::base::logger
