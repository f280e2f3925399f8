#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/enum_names.h"
#include "support/format.h"
#include "support/signal.h"

namespace duovex::consent {

// Each names a table in assets/consent/texts.
DUOVEX_ENUM(SupportedLanguage, EN = 10, FR = 14, DE = 15, IT = 21, JP = 22, KR = 23, RU = 30,
            ES = 34, CH = 40, CH_TW = 41);

// The texts of the consent dialogs in one language. Switching the language replaces the current
// translator, so do not keep a reference to it.
class Translator {
 public:
  explicit Translator(SupportedLanguage language);

  // English until the first switch.
  static Translator& Instance();
  static support::Signal<>& OnLanguageChanged();

  static void SwitchTranslation(SupportedLanguage language);
  // Takes a system language's name, such as "German". One without a table gives English; a name
  // that is no language changes nothing.
  static void SwitchTranslationViaSystemLanguage(std::string_view system_language);

  // Replaces texts with those of a server reply, after switching to the reply's language.
  static void SetTranslationsFromJson(std::string_view json_text);

  SupportedLanguage Language() const { return language_; }

  // Whether the game's own typeface lacks this language's script, and the family to use then.
  bool NeedsCustomFont() const;
  std::optional<std::string> GetCustomFontAsset();

  // Fills in "{0}", "{1}" and so on. A missing key shows as itself in braces.
  template <class... Args>
  std::string GetPhrase(std::string_view key, const Args&... values) const {
    const std::array<support::FormatArgument, sizeof...(Args)> arguments{
        support::FormatArgument(values)...};
    return FormatPhrase(key, arguments);
  }

 private:
  std::string FormatPhrase(std::string_view key,
                           std::span<const support::FormatArgument> values) const;

  SupportedLanguage language_;
  std::map<std::string, std::string, std::less<>> phrases_;
  std::optional<std::string> custom_font_;
};

}  // namespace duovex::consent
