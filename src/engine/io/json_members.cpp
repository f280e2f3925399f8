/*
 * Splits the text of a JSON object into views of its keys and values, without decoding either.
 * SplitMembers asks a Scanner for one piece after another, and the scanner only moves forward,
 * skipping white space before each piece. The views point into the caller's text, which must
 * outlive them. After a failed String or Value the scanner's position is of no use, so the split
 * ends there.
 */
#include "engine/io/json_members.h"

namespace duovex::engine {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }
  // On a mismatch only white space is passed, so the caller can go on to try something else at the
  // same place.
  bool Take(char c) {
    SkipSpace();
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // A string with its quotes.
  std::optional<std::string_view> String() {
    SkipSpace();
    const std::size_t begin = at_;
    if (!PassString()) return std::nullopt;
    return text_.substr(begin, at_ - begin);
  }

  // A string, an object or an array whole, or the bare word up to the next delimiter.
  std::optional<std::string_view> Value() {
    SkipSpace();
    const std::size_t begin = at_;
    if (at_ < text_.size() && text_[at_] == '"') {
      if (!PassString()) return std::nullopt;
    } else if (at_ < text_.size() && (text_[at_] == '{' || text_[at_] == '[')) {
      if (!PassNested()) return std::nullopt;
    } else {
      while (at_ < text_.size() && !IsDelimiter(text_[at_])) ++at_;
    }
    // An empty bare word means that the value is missing, as in {"a":}.
    if (at_ == begin) return std::nullopt;
    return text_.substr(begin, at_ - begin);
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static bool IsDelimiter(char c) { return IsSpace(c) || c == ',' || c == '}' || c == ']'; }

  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  bool PassString() {
    if (at_ == text_.size() || text_[at_] != '"') return false;
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        // Passes the escaped character too, so that \" does not end the string.
        ++at_;
      } else if (text_[at_] == '"') {
        ++at_;
        return true;
      }
    }
    return false;
  }

  // Brackets are counted, not matched: the parser of the value checks the rest.
  bool PassNested() {
    std::size_t depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      // Strings are passed whole, so brackets inside them do not count: in [{"a":"]"}] the depth
      // goes 1, 2, 1, 0.
      if (c == '"') {
        if (!PassString()) return false;
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return true;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<RawMembers> SplitMembers(std::string_view text) {
  Scanner scanner(text);
  RawMembers members;
  if (!scanner.Take('{')) return std::nullopt;
  if (!scanner.Take('}')) {
    do {
      const auto key = scanner.String();
      if (!key || !scanner.Take(':')) return std::nullopt;
      const auto value = scanner.Value();
      if (!value) return std::nullopt;
      members.emplace_back(*key, *value);
    } while (scanner.Take(','));
    if (!scanner.Take('}')) return std::nullopt;
  }
  if (!scanner.AtEnd()) return std::nullopt;
  return members;
}

}  // namespace duovex::engine
