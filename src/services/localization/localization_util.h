#pragma once

#include <string>
#include <vector>

#include "framework/infra/language.h"
#include "support/enum_names.h"

namespace duovex::services {

// The languages as the game sees them: it is written in English only.
struct LocalizationUtil {
  static std::vector<framework::Language> GetAvailableLanguages() {
    return support::EnumValues<framework::Language>();
  }

  static std::string GetLanguageName(framework::Language language) {
    return language == framework::Language::EN ? "English" : "";
  }

  static framework::Language GetLanguageTypeBySystemLanguage(framework::SystemLanguage) {
    return framework::Language::EN;
  }
};

}  // namespace duovex::services
