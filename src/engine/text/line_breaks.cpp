#include "engine/text/line_breaks.h"

#include <pango/pango.h>

#include <optional>

namespace duovex::engine {
namespace {

// A space at which a line may break; a no-break space joins.
bool SeparatesWords(gunichar c) {
  const GUnicodeBreakType type = g_unichar_break_type(c);
  return type == G_UNICODE_BREAK_ZERO_WIDTH_SPACE ||
         (g_unichar_isspace(c) && type != G_UNICODE_BREAK_NON_BREAKING_GLUE);
}

// Forbids the breaks between the characters of [begin, end), once `begin` is set.
void KeepWhole(std::optional<std::size_t>& begin, std::size_t end, PangoAttrList* attributes) {
  if (!begin) return;
  PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
  attribute->start_index = static_cast<guint>(*begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(attributes, attribute);
  begin.reset();
}

}  // namespace

void KeepKoreanWordsWhole(std::string_view text, PangoAttrList* attributes) {
  std::optional<std::size_t> run;
  // Where the character before starts, unless it is a space or there is none.
  std::optional<std::size_t> previous;
  bool previous_hangul = false;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    const auto here = static_cast<std::size_t>(at - text.data());
    const bool hangul = g_unichar_get_script(c) == G_UNICODE_SCRIPT_HANGUL;
    if (SeparatesWords(c)) {
      KeepWhole(run, here, attributes);
      previous.reset();
      continue;
    }
    if (previous && (hangul || previous_hangul)) {
      run = run.value_or(*previous);
    } else {
      KeepWhole(run, here, attributes);
    }
    previous = here;
    previous_hangul = hangul;
  }
  KeepWhole(run, text.size(), attributes);
}

}  // namespace duovex::engine
