#include "framework/infra/language.h"

#include <utility>

#include "engine/core/device.h"

namespace duovex::framework {
namespace {

using enum SystemLanguage;

// The first prefix that fits wins.
constexpr std::pair<std::string_view, SystemLanguage> kLocalePrefixes[] = {
    {"ar_", Arabic},
    {"cs_", Czech},
    {"da_", Danish},
    {"de_", German},
    {"el_", Greek},
    {"en_", English},
    {"es_", Spanish},
    {"fi_", Finnish},
    {"fr_", French},
    {"he_", Hebrew},
    {"hu_", Hungarian},
    {"id_", Indonesian},
    {"it_", Italian},
    {"ja_", Japanese},
    {"ko_", Korean},
    {"nb_", Norwegian},
    {"nl_", Dutch},
    {"nn_", Norwegian},
    {"pl_", Polish},
    {"pt_", Portuguese},
    {"ro_", Romanian},
    {"ru_", Russian},
    {"sv_", Swedish},
    {"th_", Thai},
    {"tr_", Turkish},
    {"uk_", Ukrainian},
    {"vi_", Vietnamese},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_HK", ChineseTraditional},
    {"zh_TW", ChineseTraditional},
    {"zh_", Chinese},
};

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

SystemLanguage SystemLanguageOf(std::string_view locale) {
  const std::string terminated = std::string(locale) + '_';
  for (const auto& [prefix, language] : kLocalePrefixes) {
    if (terminated.starts_with(prefix)) return language;
  }
  return Unknown;
}

SystemLanguage CurrentSystemLanguage() { return SystemLanguageOf(engine::Device::Locale()); }

std::string LanguageExtensions::GetName(Language language) {
  for (const auto& spoken : kSpoken) {
    if (spoken.language == language) return std::string(spoken.name);
  }
  return GetName(Language::EN);
}

Language LanguageExtensions::ToLanguage(SystemLanguage system_language) {
  for (const auto& spoken : kSpoken) {
    if (spoken.system_language == system_language) return spoken.language;
  }
  return Language::EN;
}

}  // namespace duovex::framework
