#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/sdk/event.h"
#include "analytics/sdk/ka_config.h"
#include "support/signal.h"

namespace duovex::analytics {

class ThreadDispatcher;

// The analytics SDK's facade over its one core. Before Init, tracking is logged and dropped. The
// three Track operations and Dispatcher may be called from any thread; another thread waits for the
// main one, and gets DispatcherClosedException if the app quits meanwhile.
class KA {
 public:
  KA() = delete;

  static bool IsValidConfig(const KAConfig& config);
  // Only the first valid call counts.
  static void Init(std::shared_ptr<KAConfig> config);

  // Null before Init.
  static std::shared_ptr<KAConfig> Config();
  static ThreadDispatcher* Dispatcher();

  // Before Init these connect nothing.
  [[nodiscard]] static support::ScopedConnection OnSessionEnding(std::function<void()> listener);
  [[nodiscard]] static support::ScopedConnection OnSessionEnded(std::function<void()> listener);
  [[nodiscard]] static support::ScopedConnection OnSessionCreated(std::function<void()> listener);

  // Amounts are in cents.
  static void TrackEvent(const std::string& event_type,
                         const contracts::EventData& parameters = {});
  static void TrackRevenue(int amount, const contracts::EventData& parameters = {});
  static std::optional<Event> CreateServerRevenueEvent(int amount,
                                                       const contracts::EventData& parameters = {});

  // Without an advertising id, both device ids are those of the configuration. The user always is.
  static void TrackAttribution(const std::string& attribution_id, const KAConfig::Text& idfa = {},
                               const KAConfig::Text& user_id = {}, const KAConfig::Text& idfv = {});
  static void ProcessNewIDFA(const KAConfig::Text& idfa);

  static bool HasPendingEvents();
  // Waits until every event tracked so far is on the disk, and says whether it got there.
  static bool SaveNow();
  // Works before Init too.
  static void DestroyAnalyticsData();
};

}  // namespace duovex::analytics
