#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Beside these the library throws std::invalid_argument for bad escapes and malformed spliced text,
// std::out_of_range for reading past the end, and std::overflow_error for numbers out of range.
namespace duovex::base::json {

// A place in a text. Lines and columns count from 0.
struct TextLocation {
  // Counts from `offset`; the context shows `context_size` units on each side of a caret.
  static TextLocation Create(std::u16string_view text, int offset, int position, int context_size);

  // "(column,line) context"
  std::string ToString() const;

  std::string text;
  int position = 0;
  int column = 0;
  int line = 0;
  std::string context;
};

class ParseException : public std::runtime_error {
 public:
  ParseException(const std::string& message, TextLocation location, std::string last_token)
      : std::runtime_error(message),
        location_(std::move(location)),
        last_token_(std::move(last_token)) {}

  const TextLocation& Location() const { return location_; }
  const std::string& LastToken() const { return last_token_; }

 private:
  TextLocation location_;
  std::string last_token_;
};

// A number or a hexadecimal escape that does not parse.
class FormatError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A call that makes no sense in the present state.
class InvalidOperation : public std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace duovex::base::json
