/*
 * Splits markup into plain text and spans in one pass from left to right. `Parse` hands each
 * bracketed piece to `ApplyTag`, which opens or closes a span at the current length of the text,
 * or refuses the piece so that it stays as text. Spans left open are ended, and colours that show
 * nothing dropped, after the pass.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "support/text.h"

namespace duovex::engine {
namespace {

using Kind = RichText::Span::Kind;

// Larger than any text, so the `min` at the end of `Parse` cuts it to the text's length.
constexpr std::size_t kStillOpen = std::string::npos;
// The size of this table is also the number of stacks in `OpenSpans`, which are indexed by `Kind`,
// so each kind needs an entry.
constexpr std::pair<std::string_view, Kind> kSpanTags[] = {
    {"color", Kind::Color}, {"b", Kind::Bold}, {"u", Kind::Underline}, {"link", Kind::Link}};
// These tags vanish from the text without a span; what they enclose stays.
constexpr std::string_view kIgnoredTags[] = {"size", "indent", "margin", "mark", "s", "i"};
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x2F6FDE},  {"cyan", 0x00B7C3},    {"gray", 0x808080},
    {"green", 0x1E9E4A}, {"grey", 0x808080},  {"magenta", 0xD63AD6}, {"orange", 0xF28C1B},
    {"red", 0xE03131},   {"white", 0xFFFFFF}, {"yellow", 0xE5C100}};

std::string_view Unquoted(std::string_view value) {
  value = support::Trim(value);
  // Only a matching pair is taken off; a lone quote stays part of the value.
  const bool quoted =
      value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// The spans still open, as indexes into the spans, one stack for each kind: a closing tag ends the
// latest of its kind at once, however many others are open.
using OpenSpans = std::array<std::vector<std::size_t>, std::size(kSpanTags)>;

void Close(RichText& rich, OpenSpans& open, Kind kind) {
  auto& stack = open[static_cast<std::size_t>(kind)];
  if (stack.empty()) return;
  rich.spans[stack.back()].end = rich.text.size();
  stack.pop_back();
}

// `tag` is what stands between the angle brackets. False when it is no tag of ours.
bool ApplyTag(RichText& rich, OpenSpans& open, std::string_view tag) {
  const bool closing = tag.starts_with('/');
  if (closing) tag.remove_prefix(1);
  const auto equals = tag.find('=');
  // "color=#FF0000" gives the name "color" and the value "#FF0000"; "br/" gives "br" and no value.
  const std::string name = support::ToLower(tag.substr(0, tag.find_first_of("= /")));
  const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);

  if (name == "br") {
    rich.text += '\n';
    return true;
  }
  const auto known = std::ranges::find(kSpanTags, name, &std::pair<std::string_view, Kind>::first);
  if (known == std::end(kSpanTags)) return std::ranges::count(kIgnoredTags, name) > 0;
  if (closing) {
    Close(rich, open, known->second);
  } else {
    // The index that the span gets in the next statement.
    open[static_cast<std::size_t>(known->second)].push_back(rich.spans.size());
    rich.spans.push_back({known->second, rich.text.size(), kStillOpen,
                          ParseTagColor(value).value_or(kTransparent),
                          std::string(Unquoted(value))});
  }
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText rich;
  OpenSpans open;
  while (!markup.empty()) {
    // A second "<" before any ">" makes the first one plain text: "a < <b>c</b>" becomes "a < c"
    // with bold over bytes 4 to 5.
    const auto end = markup.starts_with('<') ? markup.find_first_of("<>", 1) : markup.npos;
    if (end != markup.npos && markup[end] == '>' &&
        ApplyTag(rich, open, markup.substr(1, end - 1))) {
      markup.remove_prefix(end + 1);
    } else {
      rich.text += markup.front();
      markup.remove_prefix(1);
    }
  }
  for (Span& span : rich.spans) span.end = std::min(span.end, rich.text.size());
  // An unreadable colour was stored as transparent and goes here. Erasing has to wait until the
  // pass is over, because the stacks hold indexes into the spans.
  std::erase_if(rich.spans,
                [](const Span& span) { return span.kind == Kind::Color && span.color.a == 0; });
  return rich;
}

// Names match in any case and are tried before the value is parsed as a colour.
std::optional<Color> ParseTagColor(std::string_view value) {
  value = Unquoted(value);
  for (const auto& [name, rgb] : kNamedColors) {
    if (support::EqualsIgnoreCase(name, value)) return Color::Rgb(rgb);
  }
  return Color::Parse(value);
}

}  // namespace duovex::engine
