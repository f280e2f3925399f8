/*
 * Loads the text table of the chosen language and answers lookups from it. Start loads the table
 * and then listens to the language setting, so a later change replaces the whole table. When the
 * chosen language has no texts, Load falls back to English and Start writes that back to the
 * setting.
 */
#include "services/localization/localization_provider.h"

#include "contracts/services/game_services.h"
#include "contracts/services/isettings.h"
#include "engine/core/console.h"
#include "engine/io/resources.h"
#include "services/localization/localization_util.h"

namespace duovex::services {
namespace {

using contracts::GameServices;
using contracts::SettingsType;
using framework::Language;

Language ChosenLanguage() {
  return GameServices::GetSettings().GetSettingEnum<Language>(SettingsType::LANGUAGE);
}

std::string SourceOf(Language language) {
  return engine::Resources::Read("Localization/" + support::EnumName(language) + ".txt")
      .value_or("");
}

}  // namespace

LocalizationProvider::LocalizationProvider()
    : AbstractService("KelvraGames.Framework.Services.Localization.LocalizationProvider") {}

void LocalizationProvider::Start() {
  auto& settings = GameServices::GetSettings();
  const Language loaded = Load(ChosenLanguage());
  // The setting is corrected before the listener is added, so this write does not load the table a
  // second time.
  if (loaded != ChosenLanguage()) settings.SetSetting(SettingsType::LANGUAGE, loaded);
  setting_changed_ =
      settings.AddSettingsListener(SettingsType::LANGUAGE, [this] { Load(ChosenLanguage()); });
}

std::string LocalizationProvider::GetString(contracts::Dict key,
                                            const std::vector<std::string>& replacements) const {
  const auto entry = texts_.find(key);
  if (entry == texts_.end()) {
    engine::Console::Log("Placeholder was returned for key: " + support::EnumName(key));
    return "PLACEHOLDER";
  }
  std::string text = entry->second;
  for (const std::string& replacement : replacements) {
    // Each replacement fills the first "[]" still left: "[] of []" with "3" and "10" becomes "3 of
    // 10". Surplus replacements are ignored and surplus "[]" stay in the text.
    const auto position = text.find("[]");
    if (position != std::string::npos) text.replace(position, 2, replacement);
  }
  return text;
}

std::vector<Language> LocalizationProvider::GetAvailableLanguages() const {
  return LocalizationUtil::GetAvailableLanguages();
}

Language LocalizationProvider::Load(Language language) {
  std::string source = SourceOf(language);
  // A missing file and an empty one are treated alike.
  if (source.empty()) {
    engine::Console::Log("Language: " + support::EnumName(language) +
                         " cannot found. Falling back to English.");
    language = Language::EN;
    source = SourceOf(language);
  }
  // ReadTexts throws at a key the table already holds, so the old language has to go first.
  texts_.clear();
  ReadTexts(source, texts_);
  return language;
}

}  // namespace duovex::services
