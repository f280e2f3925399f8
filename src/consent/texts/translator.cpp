/*
 * Holds the phrases of one language at a time and swaps the whole translator when the language
 * changes. The current translator and the change signal live together in one singleton, which the
 * static methods reach through Current. A switch loads the language's table, replaces the
 * translator and then emits the signal. Texts from a server reply are laid over the table that is
 * current after such a switch, so a later switch to another language drops them.
 */
#include "consent/texts/translator.h"

#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/singleton.h"
#include "engine/io/resources.h"
#include "framework/errors/exceptions.h"
#include "framework/json/json.h"
#include "framework/logging/logger.h"
#include "support/text.h"

namespace duovex::consent {
namespace {

using TextMap = std::map<std::string, std::string, std::less<>>;

// Several device languages may have no row here; SwitchTranslationViaSystemLanguage gives those
// English.
constexpr std::pair<std::string_view, SupportedLanguage> kSystemLanguages[] = {
    {"English", SupportedLanguage::EN},
    {"French", SupportedLanguage::FR},
    {"German", SupportedLanguage::DE},
    {"Italian", SupportedLanguage::IT},
    {"Japanese", SupportedLanguage::JP},
    {"Korean", SupportedLanguage::KR},
    {"Russian", SupportedLanguage::RU},
    {"Spanish", SupportedLanguage::ES},
    {"ChineseSimplified", SupportedLanguage::CH},
    {"ChineseTraditional", SupportedLanguage::CH_TW},
};

// A build may supply the first to override the second. Each names a font family for each language.
constexpr std::string_view kFontResources[] = {
    "consent/ComplianceAssets/ComplianceCustomFontAsset_Spec.json",
    "consent/ComplianceCustomFontAsset.json"};

// The signal sits beside the translator, not in it, so that listeners stay connected when the
// translator is replaced.
struct CurrentTranslator {
  std::unique_ptr<Translator> translator;
  support::Signal<> on_changed;
};

CurrentTranslator& Current() { return engine::Singleton<CurrentTranslator>(); }

framework::Logger& Log() {
  return framework::Logger::Factory::Create("KelvraGames.Framework.Services.Compliance.Translator");
}

TextMap ReadTextMap(std::string_view resource) {
  return framework::Json::Deserialize<TextMap>(engine::Resources::Read(resource).value_or(""));
}

}  // namespace

// The enumerator's name is the file name: JP reads "consent/texts/JP.json". Renaming one means
// renaming its table.
Translator::Translator(SupportedLanguage language)
    : language_(language),
      phrases_(ReadTextMap(fmt::format("consent/texts/{}.json", support::EnumName(language)))) {}

// Creates the English translator on first use without emitting the signal.
Translator& Translator::Instance() {
  auto& translator = Current().translator;
  if (!translator) translator = std::make_unique<Translator>(SupportedLanguage::EN);
  return *translator;
}

support::Signal<>& Translator::OnLanguageChanged() { return Current().on_changed; }

void Translator::SwitchTranslation(SupportedLanguage language) {
  auto& translator = Current().translator;
  // Asking for the current language keeps the translator, with any server texts in it, and emits
  // nothing.
  if (translator && translator->Language() == language) return;
  // The new table is loaded before the old translator is let go, so an exception while loading
  // leaves the old one in place.
  translator = std::make_unique<Translator>(language);
  Log().Debug("Switching to language: {0}", language);
  OnLanguageChanged().emit();
}

void Translator::SwitchTranslationViaSystemLanguage(std::string_view system_language) {
  for (const auto& [name, language] : kSystemLanguages) {
    if (name == system_language) return SwitchTranslation(language);
  }
  if (engine::Device::IsSystemLanguage(system_language)) SwitchTranslation(SupportedLanguage::EN);
}

void Translator::SetTranslationsFromJson(std::string_view json_text) {
  const support::JsonValue reply = framework::Json::Parse(json_text);
  if (!reply.contains("languageText")) throw framework::JsonException("No \"languageText\".");
  TextMap texts;
  framework::FromJsonValue(reply["languageText"], texts);

  // The switch must come first, since it may replace the translator and lose phrases already
  // written. A reply without "language" throws from at() before anything has changed.
  SwitchTranslationViaSystemLanguage(texts.at("language"));
  // This entry names the language and is no phrase; left in, it would be looked up as a key below.
  texts.erase("language");

  TextMap& phrases = Instance().phrases_;
  for (auto& [key, text] : texts) {
    if (phrases.contains(key)) {
      phrases[key] = std::move(text);
    } else {
      Log().Warn("Key is not exists in translation: {0}", key);
    }
  }
}

bool Translator::NeedsCustomFont() const {
  using enum SupportedLanguage;
  return language_ == JP || language_ == KR || language_ == RU || language_ == CH ||
         language_ == CH_TW;
}

std::optional<std::string> Translator::GetCustomFontAsset() {
  for (const std::string_view resource : kFontResources) {
    // The first resource that lists the language wins, and later calls stop here without reading
    // either. When neither lists it, nothing is kept and the next call reads both again.
    if (custom_font_) break;
    const TextMap families = ReadTextMap(resource);
    const auto family = families.find(support::EnumName(language_));
    if (family != families.end()) custom_font_ = family->second;
  }
  return custom_font_;
}

std::string Translator::FormatPhrase(std::string_view key,
                                     std::span<const support::FormatArgument> values) const {
  if (const auto found = phrases_.find(key); found != phrases_.end()) {
    const std::string& text = found->second;
    // Without values the text is returned untouched, so a "{0}" in it stays visible. A text that
    // cannot be formatted is shown raw.
    return values.empty() ? text : support::TryFormat(text, values).value_or(text);
  }
  // Doubled braces print as one, so a missing "Error_Ok" shows as "{Error_Ok}".
  if (values.empty()) return fmt::format("{{{}}}", key);

  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(value.Render(""));
  // A missing key "X" with the values "a" and "b" shows as "{X with ARGS: [ a, b ]}".
  return fmt::format("{{{} with ARGS: [ {} ]}}", key, support::Join(texts, ", "));
}

}  // namespace duovex::consent
