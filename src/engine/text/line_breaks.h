#pragma once

#include <string_view>

struct _PangoAttrList;

namespace duovex::engine {

// Korean is set with breaks at spaces only, where Pango would break between any two syllables.
// Adds to `attributes` what forbids a break beside a Hangul character in `text` other than at a
// space, so a Korean word stays whole with whatever it is written against ("Duovex의", "여기를").
// Other scripts keep Pango's own breaks, Chinese and Japanese written against Korean too.
void KeepKoreanWordsWhole(std::string_view text, _PangoAttrList* attributes);

}  // namespace duovex::engine
