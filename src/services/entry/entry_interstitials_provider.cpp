/*
 * Decides whether an ad greets the player on entering the game, and reports how the game was
 * started. Start reads how long the player was away, stores the install date of a new player,
 * applies the ad rule and sends the start event. Destroy writes the quit time that the next Start
 * reads. The install date and the quit time are what links one run to the next.
 */
#include "services/entry/entry_interstitials_provider.h"

#include <chrono>
#include <cstdint>

#include "contracts/ads/iad_manager.h"
#include "contracts/ads/iadvertising_service.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "services/stored_date.h"
#include "support/numbers.h"

namespace duovex::services {
namespace {

using contracts::GameServices;
using engine::Preferences;
using engine::Time;

constexpr char kFirstInstallDateKey[] = "FirstInstallDate";
constexpr char kApplicationKillAtKey[] = "ApplicationKillAt";
constexpr int kDaysWithoutAds = 3;

// Returns 0 when no quit time is stored or the stored text is not a number of at least 0. With
// 1000 stored and the clock at 1600 the result is 600.
std::int64_t SecondsSinceLastQuit() {
  if (!Preferences::HasKey(kApplicationKillAtKey)) return 0;
  const std::string text = Preferences::GetString(kApplicationKillAtKey);
  const auto quit_at = support::ParseLong(text);
  if (quit_at && *quit_at >= 0) return Time::UnixSeconds() - *quit_at;
  engine::Console::LogWarning("Ignoring ApplicationKillAt, which is not a time: '" + text + "'");
  return 0;
}

}  // namespace

EntryInterstitialsProvider::EntryInterstitialsProvider()
    : AbstractService(
          "KelvraGames.Framework.Services.EntryInterstitial.EntryInterstitialsProvider") {}

void EntryInterstitialsProvider::Awake() {
  sdk_initialized_ = GameServices::GetAdvertising().OnSdkInitialized().connect([](const auto&) {
    GameServices::GetAnalytics().TrackEvent("SdkInitialized",
                                            {{"time", Time::LocalNow().ToString()}});
  });
}

void EntryInterstitialsProvider::Start() {
  const std::int64_t elapsed = SecondsSinceLastQuit();
  // This comes before the ad rule, because a new player without an install date would count from
  // year 1 and pass the three-day wait on the first run.
  SetFirstInstallDate();
  ShowEntryInterstitials(/*is_cold_start=*/true);
  SendGameEvent("applicationColdStart", std::to_string(elapsed));
}

void EntryInterstitialsProvider::Destroy() {
  // A run that ends without Destroy leaves the earlier value, so the next start counts from the
  // quit before it.
  Preferences::SetString(kApplicationKillAtKey, std::to_string(Time::UnixSeconds()));
  sdk_initialized_.Disconnect();
  session_.Kill();
}

// A player who came from an older version has no install date, and so counts from year 1.
int EntryInterstitialsProvider::GetDaysPassed() const {
  const auto passed = Time::LocalNow() - ReadStoredDate(kFirstInstallDateKey);
  // The cast cuts off part days: 2 days and 23 hours give 2, which is still too few for
  // kDaysWithoutAds.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(passed).count());
}

void EntryInterstitialsProvider::ShowEntryInterstitials(bool is_cold_start) {
  if (!IsNDaysPassed(kDaysWithoutAds)) return;
  if (!is_cold_start) {
    // A warm start leaves the decision to the ad manager's rules. A cold start instead needs a new
    // session, and shows nothing when the session is adjacent to the last.
    GameServices::GetAdManager().ShowInterstitialWithRules("session_entry_warmstart", {});
  } else if (IsNewSession()) {
    GameServices::GetAdManager().ShowInterstitial({}, {}, {}, "session_entry_coldstart");
  }
}

void EntryInterstitialsProvider::SetFirstInstallDate() {
  auto& db = GameServices::GetDB();
  // The date is written once, so later starts cannot move the beginning of the ad-free days.
  if (!user_service_->IsFirstInstall() || db.HasKey(kFirstInstallDateKey)) return;
  db.SetString(kFirstInstallDateKey, Time::LocalNow().Date().ToString());
}

void EntryInterstitialsProvider::SendGameEvent(const std::string& type, const std::string& time) {
  GameServices::GetAnalytics().TrackEvent("StartType", {{"Type", type}, {"time", time}});
}

}  // namespace duovex::services
