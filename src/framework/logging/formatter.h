/*
 * Defines how log entries become text: an interface, a base that stores the settings, and two
 * builders. Options and time format are fixed at construction, while the colour can be replaced
 * later. Appenders own a formatter through the interface and call Build for each entry.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/logging/log_data.h"

namespace duovex::framework {

// Each option is a bit of its own, so a new one must take the next free power of two to combine
// with the rest.
enum class FormatOptions {
  None = 0,
  PrintExceptionDetails = 1,
  HideCategoryNames = 2,
  HideTime = 4,
  UseColor = 8,
  HideLogLevel = 16,
  ShortLogLevel = 32,
  // Options given to a constructor replace this value rather than add to it: HideTime alone also
  // drops the colour, whereas Default | HideTime keeps it.
  Default = UseColor,
};

constexpr FormatOptions operator|(FormatOptions a, FormatOptions b) {
  return static_cast<FormatOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// True if adding the flag changes nothing. With UseColor | HideTime, which is 12, HideTime gives
// 12 | 4 = 12 and holds; with UseColor alone, 8 | 4 = 12 differs from 8. None is contained in
// every set.
constexpr bool HasFlag(FormatOptions options, FormatOptions flag) {
  return (options | flag) == options;
}

// Turns an entry into one line.
class IFormatter {
 public:
  // Virtual because appenders delete formatters through a pointer to this interface.
  virtual ~IFormatter() = default;

  virtual FormatOptions Options() const = 0;
  // An empty format leaves the time out, just as HideTime does.
  virtual const std::string& TimeFormat() const = 0;
  // One colour for every line, or an empty text for none; without a value the level decides.
  virtual const std::optional<std::string>& Colorize() const = 0;
  // Passing nullopt hands the choice back to the level, while an empty text turns colour off even
  // with UseColor set.
  virtual void SetColorize(std::optional<std::string> color) = 0;

  virtual std::string Build(const LogData& data) const = 0;
};

// Holds the settings and leaves Build to derived classes, so it cannot be created by itself.
class Formatter : public IFormatter {
 public:
  static constexpr std::string_view kDefaultTimeFormat = "{0:yyyy-MM-dd HH:mm:ss}";

  explicit Formatter(FormatOptions options = FormatOptions::Default,
                     std::string_view time_format = kDefaultTimeFormat,
                     std::optional<std::string> colorize = {})
      : options_(options), time_format_(time_format), colorize_(std::move(colorize)) {}

  FormatOptions Options() const override { return options_; }
  const std::string& TimeFormat() const override { return time_format_; }
  const std::optional<std::string>& Colorize() const override { return colorize_; }
  void SetColorize(std::optional<std::string> color) override { colorize_ = std::move(color); }

 private:
  FormatOptions options_;
  std::string time_format_;
  std::optional<std::string> colorize_;
};

// "[KG] [WARN] [time] [category] message (exception)".
class DefaultFormatter : public Formatter {
 public:
  using Formatter::Formatter;

  std::string Build(const LogData& data) const override;
};

// The same line inside the engine console's colour tag.
class EngineFormatter final : public DefaultFormatter {
 public:
  static constexpr std::string_view kDefaultMockLogColor = "#ff00ffff";
  static constexpr std::string_view kNoColor = "";
  static constexpr std::string_view kColorRed = "#ff0000ff";
  static constexpr std::string_view kColorGreen = "#00ff00ff";
  static constexpr std::string_view kColorBlue = "#0000ffff";
  static constexpr std::string_view kColorYellow = "#ffff00ff";
  static constexpr std::string_view kColorPink = "#ff1493ff";
  static constexpr std::string_view kColorOrange = "#ff8c00ff";
  static constexpr std::string_view kColorCyan = "#00ffffff";
  static constexpr std::string_view kColorWhite = "#ffffffff";
  static constexpr std::string_view kColorOlive = "#808000ff";
  static constexpr std::string_view kColorLime = "#00ff00ff";

  using DefaultFormatter::DefaultFormatter;

  std::string Build(const LogData& data) const override;
  // The colour of the tag that Build puts around the line; empty for none.
  std::string_view ColorFor(const LogData& data) const;

 private:
  static std::string_view ColorOf(LogLevel level);
};

}  // namespace duovex::framework
