#pragma once

#include <string>
#include <string_view>

#include "consent/texts/phrase.h"
#include "consent/texts/translator.h"
#include "support/format.h"
#include "support/text.h"

// What the dialogs need to put their texts together.
namespace duovex::consent {

inline constexpr char kParentCompany[] = "Varnox";
inline constexpr char kProductName[] = "Duovex";

template <class... Args>
std::string Phrase(std::string_view key, const Args&... values) {
  return Translator::Instance().GetPhrase(key, values...);
}

// Points every link with one id at another.
inline std::string Relink(std::string_view text, std::string_view from, std::string_view to) {
  return support::ReplaceAll(text, support::Format("<link=\"{0}\">", from),
                             support::Format("<link=\"{0}\">", to));
}

}  // namespace duovex::consent
