#pragma once

#include <functional>
#include <string_view>

#include "contracts/game/type.h"
#include "contracts/services/listener_list.h"
#include "contracts/services/theme.h"
#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "framework/services/iservice.h"
#include "support/date_time.h"

namespace duovex::contracts {

class ThemeDictionary;

// The current theme with its sprites and colours. It follows the THEME setting.
class IThemeService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IThemeService";

  virtual engine::Sprite GetBlockSprite(Type type) const = 0;
  virtual engine::Sprite GetStrokeSprite() const = 0;
  virtual engine::Sprite GetBaseSprite() const = 0;
  virtual engine::Color GetBackgroundColor() const = 0;
  virtual engine::Color GetPopUpBackgroundColor() const = 0;

  // Each switch replaces the dictionary, so do not keep the reference.
  virtual const ThemeDictionary& GetCurrentDictionary() const = 0;
  virtual Theme GetCurrentTheme() const = 0;

  // Called after every theme load, even of the same theme.
  [[nodiscard]] virtual support::ScopedConnection AddListener(std::function<void()> listener,
                                                              ListenerKey key = nullptr) = 0;
  virtual void RemoveListener(ListenerKey key) = 0;

  // Calls the listeners again.
  virtual void RefreshTheme() = 0;

  // Loads the theme, or DAY when it has no template, and calls the listeners before returning.
  virtual void SwitchTheme(Theme theme) = 0;

  // Every theme is available. Making one available only records the date, whatever the flag says.
  virtual bool IsThemeAvailable(Theme theme) const = 0;
  virtual void SetThemeAvailable(Theme theme, bool is_available) = 0;

  // The recorded local date, or the earliest date when there is none.
  virtual support::DateTime GetPurchaseDate(Theme theme) const = 0;
};

}  // namespace duovex::contracts
