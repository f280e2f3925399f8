/*
 * Builds a routing rule from values or from a line of text, and decides whether it covers a given
 * logger, level and player. Parse splits the line and leaves the checks to ParseLevel and the
 * constructor, whose exceptions pass through to the caller.
 */
#include "base/logger/log_config.h"

#include <re2/re2.h>

#include <iostream>
#include <stdexcept>

#include "support/numbers.h"
#include "support/text.h"

namespace duovex::base::logger {
namespace {

// Tries the level names first, ignoring case and outer spaces, then an integer, which becomes the
// level of that value.
LogLevel ParseLevel(std::string_view text) {
  for (const LogLevel level : support::EnumValues<LogLevel>()) {
    if (support::EqualsIgnoreCase(support::Trim(text), support::EnumName(level))) return level;
  }
  if (const auto number = support::ParseInt(text)) return static_cast<LogLevel>(*number);
  throw std::invalid_argument(std::string(text) + " names no log level.");
}

}  // namespace

std::string SanitizeKey(std::string_view key) { return support::ToLower(support::Trim(key)); }

LogConfig::LogConfig(bool enables, LogLevel from_level, const std::string& pattern,
                     const std::vector<std::string>& appenders, std::set<std::string> players,
                     bool safe_mode)
    : enable(enables), level(from_level), player_ids(std::move(players)) {
  try {
    SetPattern(pattern);
    for (const std::string& key : appenders) appenders_.insert(SanitizeKey(key));
  } catch (const std::invalid_argument& error) {
    // The replacement pattern asks for a character that is neither space nor non-space, so it
    // matches no name. The appender and player sets end up empty too.
    if (!safe_mode) throw;
    *this = LogConfig(false, LogLevel::Trace, R"([^\s\S])", {});
    std::cerr << "Error while creating LogConfig instance: " << error.what()
              << " Default empty log config was created.\n";
  }
}

std::optional<LogConfig> LogConfig::Parse(std::string_view line) {
  if (line.size() < 2) return std::nullopt;
  // The line picks its own separator, so a pattern containing "|" can be written as
  // ";enable;Info;Net|Web;console". Those four fields leave the player set empty. Any first field
  // but "enable" makes a disabling rule.
  const auto fields = support::Split(line.substr(1), line.substr(0, 1));
  if (fields.size() < 4) return std::nullopt;

  std::set<std::string> players;
  if (fields.size() > 4) {
    for (const std::string& id : support::Split(fields[4], ",")) players.emplace(support::Trim(id));
  }
  return LogConfig(support::ToLower(fields[0]) == "enable", ParseLevel(fields[1]), fields[2],
                   support::Split(fields[3], ","), std::move(players));
}

void LogConfig::SetPattern(const std::string& pattern) {
  auto compiled = std::make_shared<const RE2>(pattern, RE2::Quiet);
  if (!compiled->ok()) throw std::invalid_argument(compiled->error());
  // Replaced only once the new pattern has compiled, so a bad one leaves the old in force.
  pattern_ = std::move(compiled);
}

bool LogConfig::Applies(std::string_view logger_name, LogLevel message_level,
                        const std::optional<std::string>& player_id) const {
  if (!player_ids.empty() && !(player_id && player_ids.contains(*player_id))) return false;
  // With level Info, an enabling rule covers Info, Warn and Error, and a disabling one covers
  // Info, Debug and Trace.
  return (enable ? message_level >= level : message_level <= level) &&
         RE2::PartialMatch(logger_name, *pattern_);
}

}  // namespace duovex::base::logger
