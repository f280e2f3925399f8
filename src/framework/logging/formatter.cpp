/*
 * Builds log lines piece by piece as the options allow, and picks their colour. EngineFormatter
 * wraps the plain line of DefaultFormatter, and ColorFor can also be asked alone by an appender
 * that passes the colour separately.
 */
#include "framework/logging/formatter.h"

#include <fmt/format.h>

#include "support/text.h"

namespace duovex::framework {

std::string DefaultFormatter::Build(const LogData& data) const {
  using enum FormatOptions;
  std::string line = "[KG]";
  if (!HasFlag(Options(), HideLogLevel)) {
    std::string level = support::ToUpper(support::EnumName(data.log_level));
    // Keeps the first letter only, so WARN becomes W.
    if (HasFlag(Options(), ShortLogLevel)) level.resize(1);
    line += " [" + level + "]";
  }
  if (!HasFlag(Options(), HideTime) && !TimeFormat().empty()) {
    // The time format is spliced into a larger pattern, so it must carry its own placeholder for
    // argument 0, as kDefaultTimeFormat does.
    line += support::Format(" [" + TimeFormat() + "]", data.time);
  }
  if (!HasFlag(Options(), HideCategoryNames)) line += " [" + data.full_category_name + "]";
  line += " " + data.Text();
  // The short form is left out when details are wanted, as the appenders then print the exception
  // in full after the line.
  if (data.exception && !HasFlag(Options(), PrintExceptionDetails)) {
    line += " (" + data.exception->type_name + ":" + data.exception->message + ")";
  }
  return line;
}

std::string EngineFormatter::Build(const LogData& data) const {
  const std::string line = DefaultFormatter::Build(data);
  const std::string_view color = ColorFor(data);
  if (color.empty()) return line;
  return fmt::format("<color={}>{}</color>", color, line);
}

std::string_view EngineFormatter::ColorFor(const LogData& data) const {
  if (!HasFlag(Options(), FormatOptions::UseColor)) return kNoColor;
  // A set but empty colour counts as a value and yields no tag. The view may point into the
  // formatter's own string, so it must not be kept past SetColorize.
  return Colorize() ? *Colorize() : ColorOf(data.log_level);
}

std::string_view EngineFormatter::ColorOf(LogLevel level) {
  switch (level) {
    case LogLevel::Fatal:
      return kColorRed;
    case LogLevel::Warn:
      return kColorYellow;
    case LogLevel::Info:
      return kColorCyan;
    case LogLevel::Debug:
      return kColorGreen;
    case LogLevel::Trace:
      return kColorOrange;
    case LogLevel::Error:
    case LogLevel::Custom:
      return kColorWhite;
    default:
      return kNoColor;
  }
}

}  // namespace duovex::framework
