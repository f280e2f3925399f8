// The analytics events that the panels and the game send through the screen manager.
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/istar.h"
#include "engine/core/console.h"
#include "screens/manager/ui_manager.h"

namespace duovex::screens {

using contracts::EventData;
using contracts::GameServices;

void UIManager::SendUIAnalytics(const std::string& type) {
  GameServices::GetAnalytics().TrackEvent("ui", EventData{{"type", type}});
}

void UIManager::SendSocialAnalytics() {
  // Both values are fixed, so each call sends the same event.
  GameServices::GetAnalytics().TrackEvent("social",
                                          EventData{{"type", "connect"}, {"platform", "facebook"}});
}

void UIManager::SendEconomyAnalytics(const std::string& event_type, const std::string& type,
                                     int amount) {
  // The amount travels as decimal text: 25 is sent as "25", and a negative amount keeps its sign.
  GameServices::GetAnalytics().TrackEvent(
      event_type, EventData{{"type", type}, {"amount", std::to_string(amount)}});
}

void UIManager::SendEarnedStars(const std::string& type) {
  contracts::IStar& stars = GameServices::GetStarService();
  // The count has to be read before the reset below, or the stars of this session would go
  // unreported. Zero isn't filtered out, so a session without stars still sends an event with the
  // amount "0".
  SendEconomyAnalytics("economy_earn", type, stars.GetStarEarnPerSession());
  stars.ResetStarEarnPerSession();
}

void UIManager::SendSkinAnalytics(const std::string& type, const std::string& skin_id) {
  GameServices::GetAnalytics().TrackEvent("skin", EventData{{"type", type}, {"id", skin_id}});
}

void UIManager::SendEndSessionAnalytics(const EventData& extra_data) {
  // The two log lines enclose the call: the first without the second means that TrackEvent did not
  // return normally. The caller's data is passed on with nothing added.
  engine::Console::LogWarning("[UIManager] Sending end_session");
  GameServices::GetAnalytics().TrackEvent("end_session", extra_data);
  engine::Console::LogWarning("[UIManager] Sent end_session");
}

}  // namespace duovex::screens
