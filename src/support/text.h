#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Case and white space are ASCII's.
namespace duovex::support {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Split keeps empty pieces, so an empty text gives one piece. SplitViews gives the same pieces as
// views into the text, for a caller that keeps the text while it reads them.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// Escapes every byte except letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// The text as a log shows outside input: whole when short, otherwise its first `shown` bytes, cut
// between characters, and its length.
std::string Excerpt(std::string_view text, std::size_t shown = 300);

// Text from outside made safe to show as one line: each control byte but the tab escaped as \xNN,
// the C1 controls, the line and paragraph separators and the bidirectional controls (which would
// reorder what follows them, such as a path's names) as \uNNNN, each byte of malformed UTF-8 as
// \xNN. What it gives it leaves as it is.
std::string EscapedLine(std::string_view text);

// A message as a log writes it, whatever outside input it quotes: EscapedLine, and a message longer
// than kLongestLogLine cut as Excerpt cuts.
inline constexpr std::size_t kLongestLogLine = 2000;
std::string LogLine(std::string_view message);

// Whether the address begins with "http://" or "https://" and goes on.
bool IsHttpUrl(std::string_view url);

}  // namespace duovex::support
