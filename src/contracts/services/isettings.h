#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"
#include "support/enum_names.h"

namespace duovex::contracts {

DUOVEX_ENUM(SettingsType, LANGUAGE, SFX, NOTIFICATION, THEME, ADS_ENABLED);

// The player's settings. LANGUAGE and THEME hold enum members; the others are booleans.
class ISettings : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "SettingsProvider";

  // Called after every SetSetting of that type, even when the value stays the same.
  [[nodiscard]] virtual support::ScopedConnection AddSettingsListener(
      SettingsType type, std::function<void()> listener, ListenerKey key = nullptr) = 0;
  virtual void RemoveSettingsListener(SettingsType type, ListenerKey key) = 0;

  // Stores the value and calls the setting's listeners. For a boolean, anything but 0 is true.
  virtual void SetSetting(SettingsType type, int value) = 0;

  template <class Enum>
  requires std::is_enum_v<Enum>
  void SetSetting(SettingsType type, Enum value) { SetSetting(type, static_cast<int>(value)); }

  // Each getter throws for a setting of another kind.
  virtual bool GetSettingBool(SettingsType type) const = 0;
  virtual int GetSettingInt(SettingsType type) const = 0;

  // A stored number may name no member.
  template <class Enum>
  Enum GetSettingEnum(SettingsType type) const {
    return static_cast<Enum>(GetEnumNumber(type));
  }

 private:
  virtual int GetEnumNumber(SettingsType type) const = 0;
};

}  // namespace duovex::contracts
