/*
 * Relates the device's language, the game's languages and their own names through one table that
 * both lookups scan. Whatever has no row there ends up as English.
 */
#include "framework/infra/language.h"

#include <string_view>

#include "engine/core/device.h"

namespace duovex::framework {
namespace {

using enum SystemLanguage;

struct SpokenLanguage {
  Language language;
  SystemLanguage system_language;
  std::string_view name;
};

constexpr SpokenLanguage kSpoken[] = {
    {Language::DE, German, "Deutsch"},       {Language::EN, English, "English"},
    {Language::ES, Spanish, "Español"},      {Language::FR, French, "Français"},
    {Language::IT, Italian, "Italiano"},     {Language::PT_BR, Portuguese, "Português (BR)"},
    {Language::RU, Russian, "русский язык"}, {Language::TR, Turkish, "Türkçe"},
};

}  // namespace

SystemLanguage CurrentSystemLanguage() {
  // A name that matches no enumerator becomes Unknown, which has no row in kSpoken, so ToLanguage
  // turns it into EN. Japanese parses but takes the same way.
  return support::ParseEnum<SystemLanguage>(engine::Device::SystemLanguage()).value_or(Unknown);
}

std::string LanguageExtensions::GetName(Language language) {
  for (const auto& spoken : kSpoken) {
    if (spoken.language == language) return std::string(spoken.name);
  }
  // The recursion ends after one step because EN has a row; removing that row would make it
  // endless.
  return GetName(Language::EN);
}

Language LanguageExtensions::ToLanguage(SystemLanguage system_language) {
  for (const auto& spoken : kSpoken) {
    if (spoken.system_language == system_language) return spoken.language;
  }
  return Language::EN;
}

}  // namespace duovex::framework
