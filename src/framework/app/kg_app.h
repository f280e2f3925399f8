#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/app/kg_app_config.h"
#include "support/signal.h"

namespace duovex::framework {

// Starts the framework: loads the core services in four tiers. Tiers 2 and 3 wait for core
// compliance to be initialised, tier 4 for the consent service's boot checks; neither wait has a
// time limit. Main thread only.
class KGApp {
 public:
  static constexpr std::string_view kClassName = "KelvraGames.Framework.Core.App.KGApp";
  // The dispatcher event whose payloads go to analytics, named by their "event_name" entry.
  static constexpr std::string_view kAnalyticsEvent = "analytics_event_track";

  // Returns after tier 1, or after every tier whose gate is already open. Throws without an app id.
  static void Init(KGAppConfig config);

  static support::Signal<>& OnInitCompleted();
  static bool Initialized();

  // Both throw unless the core and analytics contexts were there at Init.
  static std::optional<std::string> AppId();
  static Mode RunMode();

  // False and -1 before tier 3.
  static bool IsFirstInstallSession();
  static std::int64_t GetFirstInstallTimestamp();

  // For platforms that ask about app tracking: decides whether to ask now, and reports the
  // decision.
  static bool ShouldShowAppleAppTrackingTransparencyPopup();
};

class CoreAppContextInitializer {
 public:
  // Writes the common and the core-app context, keeping values that are already there.
  static void Run(const KGAppConfig& config);
};

}  // namespace duovex::framework
