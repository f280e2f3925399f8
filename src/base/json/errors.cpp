/*
 * Turns a position in a parsed text into line, column and a short excerpt for error messages.
 */
#include "base/json/errors.h"

#include <algorithm>

#include "support/format.h"
#include "support/unicode.h"

namespace duovex::base::json {

TextLocation TextLocation::Create(std::u16string_view text, int offset, int position,
                                  int context_size) {
  TextLocation location{support::ToUtf8(text), position};
  const int length = static_cast<int>(text.size());
  for (int i = offset; i < std::min(position, length); ++i) {
    location.line += text[i] == u'\n';
    location.column = text[i] == u'\n' ? 0 : location.column + 1;
  }

  std::u16string context;
  // Clamped to the text at both ends. With a context size of 2 the same example gives " c^d"; line
  // feeds and tabs become blanks so that the excerpt stays on one line.
  for (int i = std::max(position - context_size, offset);
       i < std::min(position + context_size, length); ++i) {
    if (i == position) context += u'^';
    context += text[i] == u'\n' || text[i] == u'\t' ? u' ' : text[i];
  }
  location.context = support::ToUtf8(context);
  return location;
}

std::string TextLocation::ToString() const {
  return support::Format("({0},{1}) {2}", column, line, context);
}

}  // namespace duovex::base::json
