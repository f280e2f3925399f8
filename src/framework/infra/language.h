#pragma once

#include <string>
#include <string_view>

#include "support/enum_names.h"

namespace duovex::framework {

// The languages that the game speaks.
DUOVEX_ENUM(Language, None, DE, EN, ES, FR, IT, PT_BR, RU, TR);

// The language that the device is set to.
DUOVEX_ENUM(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech,
            Danish, Dutch, English, Finnish, French, German, Greek, Hebrew, Hungarian, Indonesian,
            Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish,
            Swedish, Thai, Turkish, Ukrainian, Vietnamese);

// From a locale such as "de_DE".
SystemLanguage SystemLanguageOf(std::string_view locale);
SystemLanguage CurrentSystemLanguage();

struct LanguageExtensions {
  // The language's own name for itself.
  static std::string GetName(Language language);
  // English for whatever the game does not speak.
  static Language ToLanguage(SystemLanguage system_language);
};

}  // namespace duovex::framework
