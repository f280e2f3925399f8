/*
 * Replaces the theme's object in the scene when the THEME setting changes, and answers sprite and
 * colour requests from its dictionary. SwitchTheme only writes the setting; the listener added in
 * Start then leads to OnThemeChange, which swaps the instance and notifies. The getters use the
 * dictionary without a check, so Start has to come first.
 */
#include "services/theme/theme_service_provider.h"

#include <string>
#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/isettings.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "services/stored_date.h"

namespace duovex::services {
namespace {

using contracts::GameServices;
using contracts::SettingsType;
using contracts::Theme;
using contracts::ThemeColor;
using contracts::ThemeDictionary;

// Shared by SetThemeAvailable and GetPurchaseDate, so that the date is read under the same key it
// was written to.
std::string PurchaseDateKey(Theme theme) { return "_theme_pDate_" + support::EnumName(theme); }

// Null when the theme has no usable template.
ThemeDictionary* Instantiate(Theme theme) {
  const auto name = contracts::TemplatePathOf(theme);
  if (!name) return nullptr;
  engine::Object* object =
      engine::Templates::Instantiate(std::string(contracts::kThemeFolderPath) + *name);
  ThemeDictionary* dictionary = object ? object->Get<ThemeDictionary>() : nullptr;
  if (!dictionary) {
    engine::Console::LogError("The theme template " + *name + " is missing.");
    // An object without a dictionary is of no use to the caller, who gets null and could not
    // remove it from the scene later.
    if (object) object->Destroy();
  }
  return dictionary;
}

}  // namespace

ThemeServiceProvider::ThemeServiceProvider()
    : AbstractService("KelvraGames.Framework.Services.Theme.ThemeServiceProvider") {}

void ThemeServiceProvider::Start() {
  // Listening comes first, since even the first load may have to switch to DAY.
  setting_changed_ = GameServices::GetSettings().AddSettingsListener(SettingsType::THEME,
                                                                     [this] { OnThemeChange(); });
  // The first load takes the same path as a later change, so a stored theme that cannot be loaded
  // falls back to DAY here too.
  OnThemeChange();
}

void ThemeServiceProvider::Destroy() {
  listeners_.Clear();
  DestroyDictionary();
}

engine::Sprite ThemeServiceProvider::GetBlockSprite(contracts::Type type) const {
  return dictionary_->GetSprite(type);
}

engine::Sprite ThemeServiceProvider::GetStrokeSprite() const { return dictionary_->block_stroke; }

engine::Sprite ThemeServiceProvider::GetBaseSprite() const { return dictionary_->GetBaseSprite(); }

engine::Color ThemeServiceProvider::GetBackgroundColor() const {
  return dictionary_->Color(ThemeColor::mainBgColor);
}

engine::Color ThemeServiceProvider::GetPopUpBackgroundColor() const {
  return dictionary_->Color(ThemeColor::popupPanelBgColor);
}

support::ScopedConnection ThemeServiceProvider::AddListener(std::function<void()> listener,
                                                            contracts::ListenerKey key) {
  return listeners_.Add(std::move(listener), key);
}

void ThemeServiceProvider::RefreshTheme() {
  // Nothing is loaded again. Without a dictionary the listeners would have nothing to read, so
  // they are not called.
  if (dictionary_) listeners_.Notify();
}

void ThemeServiceProvider::SwitchTheme(Theme theme) {
  // Going through the setting also saves the choice.
  GameServices::GetSettings().SetSetting(SettingsType::THEME, theme);
}

void ThemeServiceProvider::SetThemeAvailable(Theme theme, bool) {
  if (!contracts::TemplatePathOf(theme)) {
    engine::Console::LogError("Theme " + support::EnumName(theme) + " can not be found!");
    return;
  }
  // Written as text, which is the form ReadStoredDate parses. A later call for the same theme
  // overwrites the date.
  GameServices::GetDB().SetString(PurchaseDateKey(theme), engine::Time::LocalNow().ToString(),
                                  /*flush=*/true);
}

support::DateTime ThemeServiceProvider::GetPurchaseDate(Theme theme) const {
  return ReadStoredDate(PurchaseDateKey(theme));
}

void ThemeServiceProvider::OnThemeChange() {
  theme_ = GameServices::GetSettings().GetSettingEnum<Theme>(SettingsType::THEME);
  DestroyDictionary();
  dictionary_ = Instantiate(theme_);
  // When a theme fails to load, writing DAY to the setting brings this method round again through
  // the listener, and that second run notifies. If DAY itself fails, the test on theme_ leads to
  // the throw instead of another round.
  if (dictionary_) {
    listeners_.Notify();
  } else if (theme_ != Theme::DAY) {
    SwitchTheme(Theme::DAY);
  } else {
    throw framework::InvalidOperationException("There is no theme to fall back to.");
  }
}

void ThemeServiceProvider::DestroyDictionary() {
  // The dictionary is one component of the instance, so its owner is destroyed to take the whole
  // object out of the scene. On the first load there is none yet.
  if (dictionary_) dictionary_->Owner().Destroy();
}

}  // namespace duovex::services
