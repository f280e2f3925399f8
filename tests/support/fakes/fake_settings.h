/*
 * Holds integer settings by type, each type with its own listeners. The bool and enum reads go
 * through GetSettingInt, so they share its default.
 */
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "contracts/services/isettings.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// Settings in memory. One that has not been set reads as 1, so every switch starts on.
class FakeSettings : public framework::AbstractService, public contracts::ISettings {
 public:
  using Type = contracts::SettingsType;

  FakeSettings() : AbstractService("Test.FakeSettings") {}

  support::ScopedConnection AddSettingsListener(Type type, std::function<void()> listener,
                                                contracts::ListenerKey key = nullptr) override {
    return listeners_[type].Add(std::move(listener), key);
  }
  void RemoveSettingsListener(Type type, contracts::ListenerKey key) override {
    listeners_[type].Remove(key);
  }

  using ISettings::SetSetting;
  void SetSetting(Type type, int value) override {
    values_[type] = value;
    // Runs after the value is stored, so listeners, which get no arguments, can read it back.
    // Setting the same value again notifies too.
    listeners_[type].Notify();
  }
  // Anything but 0 is on: 0 gives false, while 1, 2 and an unset type give true.
  bool GetSettingBool(Type type) const override { return GetSettingInt(type) != 0; }
  int GetSettingInt(Type type) const override {
    // Looks the type up without adding it, as this method is const and the map's index operator
    // would insert a 0.
    return values_.contains(type) ? values_.at(type) : 1;
  }

 private:
  int GetEnumNumber(Type type) const override { return GetSettingInt(type); }

  std::map<Type, int> values_;
  std::map<Type, contracts::ListenerList<>> listeners_;
};

}  // namespace duovex::test
