/*
 * Declares the theme service. The dictionary in the scene supplies the sprites and colours, theme_
 * remembers which theme was last asked for, and a subscription to the THEME setting keeps both up
 * to date.
 */
#pragma once

#include <functional>

#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/scene/handle.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps one instance of the current theme's template in the scene, and serves from its dictionary.
class ThemeServiceProvider : public framework::AbstractService, public contracts::IThemeService {
 public:
  ThemeServiceProvider();

  void Start() override;
  void Destroy() override;

  engine::Sprite GetBlockSprite(contracts::Type type) const override;
  engine::Sprite GetStrokeSprite() const override;
  engine::Sprite GetBaseSprite() const override;
  engine::Color GetBackgroundColor() const override;
  engine::Color GetPopUpBackgroundColor() const override;

  // The reference points into the current instance, which the next theme change destroys, so
  // callers should fetch it anew and not keep it.
  const contracts::ThemeDictionary& GetCurrentDictionary() const override { return *dictionary_; }
  contracts::Theme GetCurrentTheme() const override { return theme_; }

  support::ScopedConnection AddListener(std::function<void()> listener,
                                        contracts::ListenerKey key = nullptr) override;
  void RemoveListener(contracts::ListenerKey key) override { listeners_.Remove(key); }

  void RefreshTheme() override;
  void SwitchTheme(contracts::Theme theme) override;

  // Does not depend on SetThemeAvailable, which only records a purchase date.
  bool IsThemeAvailable(contracts::Theme) const override { return true; }
  void SetThemeAvailable(contracts::Theme theme, bool is_available) override;
  support::DateTime GetPurchaseDate(contracts::Theme theme) const override;

 private:
  void OnThemeChange();
  void DestroyDictionary();

  contracts::ListenerList<> listeners_;
  // Empty before Start. The object behind it sits in the scene and has to be destroyed explicitly,
  // which is what DestroyDictionary does.
  engine::Handle<contracts::ThemeDictionary> dictionary_;
  // Follows the THEME setting at each OnThemeChange, and is DAY before the first one.
  contracts::Theme theme_ = contracts::Theme::DAY;
  support::ScopedConnection setting_changed_;
};

}  // namespace duovex::services
