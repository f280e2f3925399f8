#include "ads/engine/debug/menu/ombrix_ui_settings_manager.h"

#include <vector>

#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/screens/ombrix_ui_banner_manager.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/io/preferences.h"

namespace duovex::ads::engine::debug {
namespace {

using ui::Preferences;

constexpr const char* kEnvironmentDropDownValueKey = "Ombrix.EnvironmentDropDownValue";
constexpr const char* kMediatorKey = "Ombrix.Mediator";
constexpr const char* kSurfaceNameEnabledKey = "Ombrix.SurfaceNameEnabled";
constexpr const char* kPlumoEnabledKey = "Ombrix.PlumoEnabled";

constexpr ui::Vec2 kRowSize{920, kControlHeight};

struct Switch {
  const char* key;
  const char* label;
  // What the toggle shows while nothing is stored.
  bool initially_on;
  // The SDK option that takes it at the next start, or the menu's flag that takes it at once.
  void (OmbrixManager::*set_option)(bool) = nullptr;
  void (*set_flag)(bool) = nullptr;
};

// The options are applied in this order. Development mode is only remembered.
constexpr Switch kSwitches[] = {
    {"Ombrix.DevelopmentModeEnabled", "Development mode", true},
    {"Ombrix.AdaptiveBannerRotateEnabled", "Rotate adaptive banners", true,
     &OmbrixManager::SetAdaptiveBannerRotateEnabled},
    {"Ombrix.BannerHiddenLoad", "Load banners while hidden", true,
     &OmbrixManager::SetBannerHiddenLoadEnabled},
    {"Ombrix.ContinueLoadingI12", "Continue loading interstitials", true,
     &OmbrixManager::SetContinueLoadingI12Enabled},
    {"Ombrix.MoPubTracing", "MoPub tracing", false, &OmbrixManager::SetMoPubTracingEnabled},
    {"Ombrix.MoPubDebugLogEnabled", "MoPub debug log", true,
     &OmbrixManager::SetMoPubDebugLogEnabled},
    {"Ombrix.AutomatedInAppPurchaseTrackingEnabled", "Track in-app purchases", false,
     &OmbrixManager::SetAutomatedInAppPurchaseTrackingEnabled},
    {"Ombrix.NetworksTestModeEnabled", "Networks in test mode", true,
     &OmbrixManager::SetNetworksTestModeEnabled},
    {kPlumoEnabledKey, "Plumo ad exchange", false, &OmbrixManager::SetPlumoEnabled},
    {kSurfaceNameEnabledKey, "Send surface names", true},
    {"Ombrix.AutomationDialogEnabled", "Dialogs for automation events", true, nullptr,
     Commons::SetShowAutomationDialog},
    {"Ombrix.UseSafeAreaOnlyForBannersEnabled", "Keep banners in the safe area", true, nullptr,
     Commons::SetUseSafeAreaForBanners},
};

bool Stored(const char* key, bool fallback) { return Preferences::GetInt(key, fallback) != 0; }

template <class Enum>
int PositionOf(const std::optional<Enum>& member) {
  return member ? static_cast<int>(*member) : -1;
}

template <class Enum>
void AddChoice(ui::Object& list, const std::string& label, int position, void (*on_selected)(int)) {
  std::vector<std::string> names;
  for (const Enum member : support::EnumValues<Enum>()) names.push_back(support::EnumName(member));
  ui::Object& row = ui::AddNode(list, label, ui::Centered(kRowSize));
  ui::AddText(row, "Label", ui::At(ui::kLeft, {}, {420, kControlHeight}), label,
              {.size = 44, .align = ui::Align::Left});
  ui::Dropdown& dropdown =
      ui::AddDropdown(row, "Dropdown", ui::At(ui::kRight, {}, {480, kControlHeight}), names);
  dropdown.SetValue(position);
  dropdown.on_changed.connect([on_selected](int chosen) { on_selected(chosen); });
}

void AddSwitch(ui::Object& list, const Switch& setting) {
  ui::Toggle& toggle = ui::AddToggle(list, setting.key, ui::Centered(kRowSize), setting.label);
  toggle.SetOn(Stored(setting.key, setting.initially_on));
  if (setting.set_flag) setting.set_flag(toggle.IsOn());
  toggle.on_changed.connect([&setting](bool on) {
    if (setting.set_flag) setting.set_flag(on);
    Preferences::SetInt(setting.key, on);
    Preferences::Save();
  });
}

}  // namespace

void OmbrixUISettingsManager::OnAttached() {
  AddHeading(Owner(), "Settings");
  ui::Object& card = AddCard(Owner(), "Card", Band(130, kBannerRoom + 10, kMargin));
  ui::Object& list = ui::AddScrollView(card, "Scroll", ui::Stretched({10, 16})).Content();
  list.Add<ui::StackLayout>(ui::StackLayout::Direction::Vertical, 12, 16);
  AddChoice<QOMEnvironment>(list, "Environment", StoredEnvironment(),
                            OnSettingsEnvironmentSelected);
  AddChoice<Mediator>(list, "Mediator", StoredMediator(), OnMediatorSelected);
  AddChoice<BannerPosition>(list, "Banner location", 0, OnSettingsBannerLocationSelected);
  for (const Switch& setting : kSwitches) AddSwitch(list, setting);
}

void OmbrixUISettingsManager::SetSettingsFromPrefs() {
  OmbrixManager& facade = Facade();
  if (const auto stored =
          EnvironmentFromString(Preferences::GetString(kEnvironmentDropDownValueKey))) {
    facade.SetEnvironment(*stored);
  }
  if (const auto stored = MediatorFromString(Preferences::GetString(kMediatorKey))) {
    facade.SetDefaultMediator(*stored);
  }
  for (const Switch& setting : kSwitches) {
    if (setting.set_option && Preferences::HasKey(setting.key)) {
      (facade.*setting.set_option)(Stored(setting.key, false));
    }
  }
}

bool OmbrixUISettingsManager::SurfaceNameEnabled() { return Stored(kSurfaceNameEnabledKey, true); }
bool OmbrixUISettingsManager::PlumoEnabled() { return Stored(kPlumoEnabledKey, true); }

std::optional<QOMEnvironment> OmbrixUISettingsManager::EnvironmentFromString(
    const std::string& name) {
  return support::ParseEnum<QOMEnvironment>(name);
}

std::optional<Mediator> OmbrixUISettingsManager::MediatorFromString(const std::string& name) {
  return support::ParseEnum<Mediator>(name);
}

int OmbrixUISettingsManager::EnvironmentDropDownValueFromString(const std::string& name) {
  return PositionOf(EnvironmentFromString(name));
}

int OmbrixUISettingsManager::MediatorDropDownValueFromString(const std::string& name) {
  return PositionOf(MediatorFromString(name));
}

int OmbrixUISettingsManager::StoredEnvironment() {
  return EnvironmentDropDownValueFromString(
      Preferences::GetString(kEnvironmentDropDownValueKey, "production"));
}

int OmbrixUISettingsManager::StoredMediator() {
  return MediatorDropDownValueFromString(Preferences::GetString(kMediatorKey, "gam"));
}

void OmbrixUISettingsManager::OnSettingsEnvironmentSelected(int position) {
  const auto environment = static_cast<QOMEnvironment>(position);
  const std::string name = support::EnumName(environment);
  Preferences::SetString(kEnvironmentDropDownValueKey, name);
  if (auto* facade = OmbrixManager::Instance()) facade->SetEnvironment(environment);
  Commons::ShowDebugUI(Commons::DebugUIType::Toast, "Environment changed to " + name);
}

void OmbrixUISettingsManager::OnMediatorSelected(int position) {
  if (position == StoredMediator()) return;
  const auto mediator = static_cast<Mediator>(position);
  const std::string name = support::EnumName(mediator);
  Preferences::SetString(kMediatorKey, name);
  Preferences::Save();
  if (auto* facade = OmbrixManager::Instance()) facade->SetDefaultMediator(mediator);
  Commons::ShowDebugUI(
      Commons::DebugUIType::Toast,
      "Mediator changed to " + name + ". Restart the app to use the new mediator.");
}

void OmbrixUISettingsManager::OnSettingsBannerLocationSelected(int position) {
  OmbrixUIBannerManager::SetBannerPosition(static_cast<BannerPosition>(position));
}

}  // namespace duovex::ads::engine::debug
