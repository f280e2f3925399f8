/*
 * Loads five settings from the store into a map, then answers reads from memory and writes each
 * change back. Start gives each setting its key, kind and default; the kind then picks the store
 * call for saving and the one getter that may read it. Before Start and after Destroy the map is
 * empty: setting a value or adding a listener then does nothing, and reading throws.
 */
#include "services/settings/settings_provider.h"

#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/theme.h"
#include "framework/errors/exceptions.h"
#include "framework/infra/language.h"

namespace duovex::services {

using contracts::GameServices;
using contracts::SettingsType;

SettingsProvider::SettingsProvider()
    : AbstractService("KelvraGames.Framework.Services.Settings.SettingsProvider") {}

void SettingsProvider::Start() {
  Load(SettingsType::SFX, "key_sndEnabled", Kind::BOOL, true);
  Load(SettingsType::NOTIFICATION, "key_notification", Kind::BOOL, true);
  Load(SettingsType::LANGUAGE, "key_language", Kind::ENUM,
       static_cast<int>(framework::Language::EN));
  Load(SettingsType::THEME, "key_theme", Kind::ENUM, static_cast<int>(contracts::Theme::DAY));
  Load(SettingsType::ADS_ENABLED, "ads_enabled", Kind::BOOL, true);
}

// The listeners live inside the map's entries, so they go together with the values.
void SettingsProvider::Destroy() { settings_.clear(); }

support::ScopedConnection SettingsProvider::AddSettingsListener(SettingsType type,
                                                                std::function<void()> listener,
                                                                contracts::ListenerKey key) {
  const auto setting = settings_.find(type);
  // For a setting that is not loaded the listener is dropped and the caller gets an empty
  // connection.
  if (setting == settings_.end()) return {};
  return setting->second.listeners.Add(std::move(listener), key);
}

void SettingsProvider::RemoveSettingsListener(SettingsType type, contracts::ListenerKey key) {
  const auto setting = settings_.find(type);
  if (setting != settings_.end()) setting->second.listeners.Remove(key);
}

void SettingsProvider::SetSetting(SettingsType type, int value) {
  const auto found = settings_.find(type);
  if (found == settings_.end()) return;
  SettingsValue& setting = found->second;
  // Memory is updated before the listeners are told, so one that reads the setting back sees the
  // new value.
  setting.value = value;
  // A player who has changed a setting expects it kept, whatever comes next.
  if (setting.type == Kind::BOOL) {
    GameServices::GetDB().SetBool(setting.db_key, value != 0, /*flush=*/true);
  } else {
    GameServices::GetDB().SetInt(setting.db_key, value, /*flush=*/true);
  }
  // The old value is not compared, so listeners are also called when the same value is set again.
  setting.listeners.Notify();
}

bool SettingsProvider::GetSettingBool(SettingsType type) const {
  return ValueOf(type, Kind::BOOL, "BOOL") != 0;
}

int SettingsProvider::GetSettingInt(SettingsType type) const {
  return ValueOf(type, Kind::INT, "INT");
}

int SettingsProvider::GetEnumNumber(SettingsType type) const {
  return ValueOf(type, Kind::ENUM, "ENUM");
}

void SettingsProvider::Load(SettingsType type, const char* db_key, Kind kind, int default_value) {
  auto& db = GameServices::GetDB();
  const int value = kind == Kind::BOOL ? db.GetBool(db_key, default_value != 0)
                                       : db.GetInt(db_key, default_value);
  // Replaces the whole entry, listeners included, so loading a type a second time would drop those
  // already added.
  settings_[type] = {.db_key = db_key, .type = kind, .value = value};
}

int SettingsProvider::ValueOf(SettingsType type, Kind kind, const char* kind_name) const {
  const auto setting = settings_.find(type);
  // The kind must match exactly: THEME is stored as an int, yet reading it through GetSettingInt
  // throws because its kind is ENUM.
  if (setting != settings_.end() && setting->second.type == kind) return setting->second.value;

  std::string message = "No Settings of type : " + support::EnumName(type);
  if (setting != settings_.end()) message += std::string("does not hold ") + kind_name + " value";
  throw framework::Exception(message);
}

}  // namespace duovex::services
