/*
 * Declares the settings service, built on a map from each setting's type to its store key, kind,
 * value and listeners. A change is kept in the entry, saved under its key and told to the
 * listeners of that one setting.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "contracts/services/isettings.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps the player's settings in memory and writes each change through to the store.
class SettingsProvider : public framework::AbstractService, public contracts::ISettings {
 public:
  SettingsProvider();

  void Start() override;
  void Destroy() override;

  support::ScopedConnection AddSettingsListener(contracts::SettingsType type,
                                                std::function<void()> listener,
                                                contracts::ListenerKey key = nullptr) override;
  void RemoveSettingsListener(contracts::SettingsType type, contracts::ListenerKey key) override;

  using ISettings::SetSetting;
  // The using-declaration above is needed because this override would otherwise hide the other
  // SetSetting overloads of the base class.
  void SetSetting(contracts::SettingsType type, int value) override;
  bool GetSettingBool(contracts::SettingsType type) const override;
  int GetSettingInt(contracts::SettingsType type) const override;

 private:
  struct SettingsValue {
    enum class Type { INT, BOOL, ENUM };

    std::string db_key;
    Type type = Type::INT;
    // Holds the value of each kind as an int: for BOOL anything but 0 is true, and for ENUM it is
    // the enumerator's number.
    int value = 0;
    contracts::ListenerList<> listeners{contracts::Duplicates::CalledEachTime};
  };
  using Kind = SettingsValue::Type;

  // Private here, but as an override it can still be reached through the base class.
  int GetEnumNumber(contracts::SettingsType type) const override;
  void Load(contracts::SettingsType type, const char* db_key, Kind kind, int default_value);
  int ValueOf(contracts::SettingsType type, Kind kind, const char* kind_name) const;

  std::map<contracts::SettingsType, SettingsValue> settings_;
};

}  // namespace duovex::services
