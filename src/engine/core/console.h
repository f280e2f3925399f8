#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/enum_names.h"

namespace duovex::engine {

DUOVEX_ENUM(LogType, Log, Warning, Error, Exception);

// The process's console. A message is shown as it stands, tags and all, since it may quote outside
// text; only the colour given beside it reaches a terminal. Callable from any thread, with or
// without an engine.
class Console {
 public:
  using Listener = std::function<void(LogType, const std::string& message)>;
  // The listener is called for as long as this is held.
  using Subscription = std::shared_ptr<const Listener>;

  static void Log(std::string_view message) { Write(LogType::Log, message); }
  static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
  static void LogError(std::string_view message) { Write(LogType::Error, message); }
  static void LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }
  static void Write(LogType type, std::string_view message) { Write(type, message, ""); }
  // `color` is a colour as tags write it ("#ffff00ff"); empty for none.
  static void Write(LogType type, std::string_view message, std::string_view color);
  // The game's own text of several lines, written together a line at a time, each as Write writes
  // it. Anything from outside in it comes escaped (support::LogLine), so that the only breaks left
  // are the game's.
  static void WriteLines(LogType type, std::string_view text);

  // Listeners run on the thread that logs, one at a time, and do not hear their own lines.
  [[nodiscard]] static Subscription Listen(Listener listener);

  // Whether lines reach the terminal. Listeners get them regardless.
  static void SetEcho(bool echo);
};

// Runs one piece of work. An exception is logged and ends only that piece. Says whether none came.
template <class Work>
bool RunGuarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Console::LogException(error);
  } catch (...) {
    Console::Write(LogType::Exception, "Unknown exception");
  }
  return false;
}

}  // namespace duovex::engine
