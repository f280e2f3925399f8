#pragma once

#include <string>

#include "support/enum_names.h"

namespace duovex::framework {

// The languages that the game speaks.
DUOVEX_ENUM(Language, None, DE, EN, ES, FR, IT, PT_BR, RU, TR);

// The language that the device is set to; Unknown for any other than these.
DUOVEX_ENUM(SystemLanguage, Unknown, English, French, German, Italian, Japanese, Portuguese,
            Russian, Spanish, Turkish);

SystemLanguage CurrentSystemLanguage();

struct LanguageExtensions {
  // The language's own name for itself.
  static std::string GetName(Language language);
  // English for whatever the game does not speak.
  static Language ToLanguage(SystemLanguage system_language);
};

}  // namespace duovex::framework
