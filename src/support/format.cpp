#include "support/format.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace duovex::support {
namespace {

constexpr int kWidestItem = 1000;

std::string RenderInteger(std::int64_t value, std::string_view format) {
  if (format.empty()) return std::to_string(value);
  const int width = std::clamp(ParseInt(format.substr(1)).value_or(1), 1, 99);
  switch (format[0]) {
    case 'X':
      return fmt::format("{:0{}X}", value, width);
    case 'x':
      return fmt::format("{:0{}x}", value, width);
    case 'D':
      return fmt::format("{:0{}}", value, width);
    default:
      return std::to_string(value);
  }
}

std::optional<std::string> RenderItem(std::string_view item,
                                      std::span<const FormatArgument> arguments) {
  const auto colon = item.find(':');
  const std::string_view head = item.substr(0, colon);
  const auto comma = head.find(',');
  const auto index = ParseInt(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!width || *width < -kWidestItem || *width > kWidestItem) return std::nullopt;
  if (!index || *index < 0 || std::cmp_greater_equal(*index, arguments.size())) return std::nullopt;

  const std::string text =
      arguments[*index].Render(colon == item.npos ? "" : item.substr(colon + 1));
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatArgument::Render(std::string_view format) const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_))
    return RenderInteger(*integer, format);
  if (const auto* time = std::get_if<DateTime>(&value_)) {
    return format.empty() ? time->ToString() : time->ToString(format);
  }
  return std::get<std::string>(value_);
}

std::optional<std::string> TryFormat(std::string_view pattern,
                                     std::span<const FormatArgument> arguments) {
  std::string text;
  while (true) {
    const auto brace = pattern.find_first_of("{}");
    text += pattern.substr(0, brace);
    if (brace == pattern.npos) return text;
    pattern.remove_prefix(brace);

    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern[0];
      pattern.remove_prefix(2);
      continue;
    }
    const auto end = pattern.find('}');
    if (end == 0 || end == pattern.npos) return std::nullopt;
    const auto item = RenderItem(pattern.substr(1, end - 1), arguments);
    if (!item) return std::nullopt;
    text += *item;
    pattern.remove_prefix(end + 1);
  }
}

}  // namespace duovex::support
