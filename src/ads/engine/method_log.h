/*
 * Puts each message into one fixed console format that carries the operation's name. Info and
 * Error fill in the caller's pattern, and Write then wraps the result, without consulting Logger's
 * switch.
 */
#pragma once

#include <string_view>

#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine {

// Writes the console lines of the rewarded-ad and credit exchange, which name their operation.
class MethodLog {
 public:
  explicit constexpr MethodLog(std::string_view method) : method_(method) {}

  template <class... Args>
  void Info(std::string_view pattern, const Args&... args) const {
    Write(duovex::engine::LogType::Log, support::Format(pattern, args...));
  }
  template <class... Args>
  void Error(std::string_view pattern, const Args&... args) const {
    Write(duovex::engine::LogType::Error, support::Format(pattern, args...));
  }

 private:
  void Write(duovex::engine::LogType type, std::string_view text) const {
    // With method "Show", Info("slot={0}", "a") writes "Ombrix: method=Show msg=slot=a".
    duovex::engine::Console::Write(type,
                                   support::Format("Ombrix: method={0} msg={1}", method_, text));
  }

  // A view, not a copy: the text given to the constructor must outlive this object.
  std::string_view method_;
};

}  // namespace duovex::ads::engine
