#pragma once

#include <optional>
#include <string>

#include "ads/engine/ads_runner.h"
#include "ads/engine/debug/widgets/page.h"

namespace duovex::ads::engine::debug {

// The settings page. All but the banner's location is kept in the preferences, under "Ombrix.".
// The SDK's options wait there for the next start.
class OmbrixUISettingsManager : public ui::Component {
 public:
  // Hands the stored choices to the ad engine. What was never chosen stays as the engine has it,
  // whatever its control shows.
  static void SetSettingsFromPrefs();

  // Both hold until they are switched off, although the ad exchange's toggle starts out off.
  static bool SurfaceNameEnabled();
  static bool PlumoEnabled();

  static std::optional<QOMEnvironment> EnvironmentFromString(const std::string& name);
  static std::optional<Mediator> MediatorFromString(const std::string& name);

  // Positions in the drop-downs, which equal the members' numbers; -1 for an unknown name.
  static int EnvironmentDropDownValueFromString(const std::string& name);
  static int MediatorDropDownValueFromString(const std::string& name);
  static int StoredEnvironment();
  static int StoredMediator();

  static void OnSettingsEnvironmentSelected(int position);
  static void OnMediatorSelected(int position);
  static void OnSettingsBannerLocationSelected(int position);

 private:
  // The stored flags must count before the page is first shown.
  void OnAttached() override;
};

}  // namespace duovex::ads::engine::debug
