#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/logger/log_message.h"

namespace re2 {
class RE2;
}

namespace duovex::base::logger {

// One rule: it switches appenders on from a level upwards, or off from a level downwards, for the
// loggers in whose name its pattern is found. Editing one raises no change notification.
class LogConfig {
 public:
  // A bad pattern throws std::invalid_argument; in safe mode it is reported and the rule is inert.
  LogConfig(bool enables, LogLevel from_level, const std::string& pattern,
            const std::vector<std::string>& appenders, std::set<std::string> players = {},
            bool safe_mode = false);

  // Reads "|enable|Debug|pattern|appender,appender|player,player", whose first character is the
  // separator. Nothing for a line with too few fields; throws for a bad level or pattern.
  static std::optional<LogConfig> Parse(std::string_view line);

  void SetPattern(const std::string& pattern);
  const std::set<std::string>& Appenders() const { return appenders_; }

  bool Applies(std::string_view logger_name, LogLevel message_level,
               const std::optional<std::string>& player_id) const;

  bool enable;
  LogLevel level;
  // Empty for every player.
  std::set<std::string> player_ids;

 private:
  std::shared_ptr<const re2::RE2> pattern_;
  std::set<std::string> appenders_;
};

// Appender keys are compared trimmed and in lower case.
std::string SanitizeKey(std::string_view key);

}  // namespace duovex::base::logger
