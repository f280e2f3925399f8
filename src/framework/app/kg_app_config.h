#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/infra/environment.h"
#include "framework/services/service_batch.h"
#include "support/ordered_map.h"

namespace duovex::framework {

// What the core compliance service knows about app-tracking authorisation.
struct AppTrackingState {
  bool supported = false;
  bool authorized = false;
  bool denied_or_restricted = false;
  bool onboarding_shown_before = false;
};

// The core services stand above the framework, so the app supplies them. Each `create` hook makes
// its tier's services, connects the callbacks it is given to their events and returns the batch.
struct KGAppServices {
  using Gate = std::function<void()>;
  using TrackingGate = std::function<void(const std::string& status_name)>;
  using EventData = support::OrderedMap<std::string, std::optional<std::string>>;

  // The store, the user and core compliance.
  std::function<ServiceBatch(Gate on_core_compliance_initialized, TrackingGate on_tracking_changed)>
      create_tier1;
  // Analytics and the engine's compliance listener.
  std::function<ServiceBatch()> create_tier2;
  // Attribution, instruments and consent, which gets the delete-data callback. Start-up itself
  // appends the task scheduler.
  std::function<ServiceBatch(Gate on_boot_checks_completed)> create_tier3;
  // The A/B tests, with the game's four handlers connected.
  std::function<ServiceBatch()> create_tier4;

  // Hands an event to the analytics service; not called before tier 2.
  std::function<void(const std::string& name, const EventData& data)> track_event;

  // Ask the attribution service; not called before tier 3.
  std::function<bool()> is_first_install_session;
  std::function<std::int64_t()> get_first_install_timestamp;

  // Only for the app-tracking prompt: its state, and its two funnel events.
  std::function<AppTrackingState()> app_tracking_state;
  std::function<void(bool authorized, bool supported, bool enabled)> track_popup_query;
  std::function<void(const std::string& reason, const std::string& source)> track_popup_not_shown;
};

struct KGAppConfig {
  std::string kg_app_id;
  KGAppServices services;
  std::optional<Mode> mode;
  bool skip_using_future_database_adapters = true;
  // "invariant", or a culture's name such as "de-DE". Empty leaves the culture alone.
  std::string force_culture_thread_info;
  // Whether a screen explains app tracking before the system asks.
  bool has_apple_tracking_onboarding_view_controller = false;
  bool display_apple_tracking_onboarding_view_controller_on_each_start_if_not_responded = false;

  bool Validate() const { return !kg_app_id.empty(); }
};

}  // namespace duovex::framework
