#include "support/text.h"

#include <cstdint>

#include <fmt/format.h>

#include "support/unicode.h"

namespace duovex::support {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Whether TakeUtf8 took malformed bytes, rather than a replacement character that was there.
bool IsMalformed(char32_t c, std::string_view bytes) {
  return c == 0xFFFD && bytes != "\xEF\xBF\xBD";
}

// The marks, embeddings, overrides and isolates that change the order in which text is shown.
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!separator.empty()) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  const auto views = SplitViews(text, separator);
  return {views.begin(), views.end()};
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
  auto pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string EscapedLine(std::string_view text) {
  std::string line;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::string_view from = rest;
    const char32_t c = TakeUtf8(rest);
    const std::string_view bytes = from.substr(0, from.size() - rest.size());
    if (IsMalformed(c, bytes)) {
      for (const char byte : bytes)
        line += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
      line += fmt::format("\\x{:02X}", static_cast<std::uint32_t>(c));
    } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || IsBidiControl(c)) {
      line += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
    } else {
      line += bytes;
    }
  }
  return line;
}

std::string LogLine(std::string_view message) {
  const std::string line = EscapedLine(message.substr(0, kLongestLogLine));
  if (message.size() <= kLongestLogLine && line.size() <= kLongestLogLine) return line;
  // Room for the length.
  std::size_t end = kLongestLogLine - 40;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}... ({} bytes)", std::string_view(line).substr(0, end), message.size());
}

bool IsHttpUrl(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme)) {
      return true;
    }
  }
  return false;
}

std::string Excerpt(std::string_view text, std::size_t shown) {
  if (text.size() <= shown) return std::string(text);
  std::size_t end = shown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace duovex::support
