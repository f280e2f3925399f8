/*
 * Keeps the dates and lists of the limited-time themes in the database and works out what to show
 * today. Init loads the stored state first and then hands the bundled JSON to ProcessData, which
 * fills in a start date and a period that are not set yet. GetLimitedThemes turns the lists
 * through Rotate once the unlock date has come, picks a theme from each list that has slots, and
 * stores both lists. Init has to run before that, since the members hold only defaults until then.
 */
#include "screens/themes/limited_time_theme_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "framework/json/json.h"
#include "support/format.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;
using framework::Json;
using support::DateTime;
using ThemeList = std::vector<LimitedThemeData>;

constexpr std::string_view kLastDataKey = "limitedTimeTheme_lastData";
constexpr std::string_view kNextUnlockDateKey = "limitedTimeTheme_nextUnlockDate";
constexpr std::string_view kCheapListKey = "limitedTimeTheme_cheapList";
constexpr std::string_view kExpensiveListKey = "limitedTimeTheme_expList";
constexpr std::string_view kStartDayKey = "limitedTimeTheme_startDay";
constexpr std::string_view kDaysKey = "limitedTimeTheme_day";

struct LimitedThemesData {
  std::string start_date;
  int days = 0;
  ThemeList cheap_themes;
  ThemeList expensive_themes;

  void Describe(framework::JsonFields& fields) {
    fields("startDate", start_date)("days", days);
    fields("cheapThemes", cheap_themes)("expensiveThemes", expensive_themes);
  }
};

void Log(const std::string& message) {
  engine::Console::Log("[LimitedTimeThemeManager] " + message);
}

// Text that is not a date gives the default DateTime, which ProcessData takes to mean that no
// start date is set.
DateTime LoadDate(std::string_view key, std::string_view fallback) {
  return DateTime::Parse(GameServices::GetDB().GetString(key, fallback)).value_or(DateTime());
}

void StoreDate(std::string_view key, DateTime date) {
  GameServices::GetDB().SetString(key, date.ToShortDateString(), true);
}

ThemeList LoadList(std::string_view key) {
  const std::string text = GameServices::GetDB().GetString(key);
  return framework::JsonExtensions::Deserialize<ThemeList>(text).value_or(ThemeList());
}

// Drops the part of a day towards zero: 36 hours give 1, and -36 hours give -1.
int WholeDays(DateTime::Duration duration) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(duration).count());
}

// Turns the list until a theme is last, or it has come full circle.
Theme Pick(ThemeList& list) {
  // The list must not be empty, since back() is read first. Each turn moves the front slot to the
  // back: A, EMPTY, EMPTY becomes EMPTY, EMPTY, A after one turn, and the pick is A. The count of
  // turns keeps a list of empty slots from looping for ever.
  for (std::size_t turns = 0; list.back().theme_id == Theme::EMPTY && turns < list.size();
       ++turns) {
    std::ranges::rotate(list, list.begin() + 1);
  }
  return list.back().theme_id;
}

std::string NameAt(const std::vector<Theme>& picks, std::size_t index) {
  // Lets GetLimitedThemes log two names even when it has fewer picks.
  return index < picks.size() ? support::EnumName(picks[index]) : "";
}

void ReportCycle(const std::vector<Theme>& picks) {
  contracts::EventData data;
  for (std::size_t i = 0; i < picks.size(); ++i) {
    data[support::Format("id_{0}", i + 1)] = NameAt(picks, i);
  }
  GameServices::GetAnalytics().TrackEvent("skin_cycle", data);
}

}  // namespace

void LimitedTimeThemeManager::Init() {
  data_ = GameServices::GetDB().GetString(kLastDataKey);
  next_unlock_date_ = LoadDate(kNextUnlockDateKey, "05/17/2017");
  cheap_limited_themes_ = LoadList(kCheapListKey);
  expensive_limited_themes_ = LoadList(kExpensiveListKey);
  start_date_ = LoadDate(kStartDayKey, "");
  days_ = GameServices::GetDB().GetInt(kDaysKey, -1);
  ProcessData(engine::Resources::Read("Data/LimitedThemes.json").value());
}

void LimitedTimeThemeManager::ProcessData(const std::string& new_data) {
  if (new_data.empty() || new_data == data_) return;
  data_ = new_data;
  GameServices::GetDB().SetString(kLastDataKey, data_, true);

  const auto parsed = Json::Deserialize<LimitedThemesData>(data_);
  if (start_date_ == DateTime()) {
    start_date_ = DateTime::Parse(parsed.start_date).value();
    StoreDate(kStartDayKey, start_date_);
  }
  // -1 is what Init reads when no period is stored. A stored period is kept, even if the new file
  // names another.
  if (days_ == -1) {
    days_ = parsed.days;
    GameServices::GetDB().SetInt(kDaysKey, days_);
  }
  StoreLists();
}

std::vector<Theme> LimitedTimeThemeManager::GetLimitedThemes() {
  // Worked out before the turn, because Rotate moves the date, and needed again below to report
  // only a real turn.
  const bool due = GetCurrentTime() >= next_unlock_date_;
  if (due) Rotate();

  std::vector<Theme> picks;
  // The expensive pick comes first; if that list is empty, the cheap pick takes index 0.
  for (ThemeList* list : {&expensive_limited_themes_, &cheap_limited_themes_}) {
    if (!list->empty()) picks.push_back(Pick(*list));
  }
  StoreLists();
  Log("New Themes: " + NameAt(picks, 0) + " " + NameAt(picks, 1));
  if (due && !picks.empty()) ReportCycle(picks);
  return picks;
}

std::vector<Theme> LimitedTimeThemeManager::GetAllLimitedThemes() const {
  std::vector<Theme> themes;
  for (const ThemeList* list : {&cheap_limited_themes_, &expensive_limited_themes_}) {
    for (const LimitedThemeData& slot : *list) themes.push_back(slot.theme_id);
  }
  return themes;
}

int LimitedTimeThemeManager::GetRemainingDays() const {
  return WholeDays(next_unlock_date_ - GetCurrentTime());
}

DateTime LimitedTimeThemeManager::GetCurrentTime() { return engine::Time::LocalNow().Date(); }

void LimitedTimeThemeManager::Rotate() {
  // With every slot empty, their order no longer matters.
  std::ranges::fill(cheap_limited_themes_, LimitedThemeData());
  std::ranges::fill(expensive_limited_themes_, LimitedThemeData());
  if (days_ > 0) {
    // Moves the date by whole periods until it lies after today. With days_ at 7, being 6 days
    // late gives ceil(7 / 7) = 1 period, and 7 days late gives ceil(8 / 7) = 2. Without the + 1,
    // the second case would land on today and be due again at once.
    const auto elapsed = static_cast<float>(WholeDays(GetCurrentTime() - next_unlock_date_));
    const auto periods = static_cast<int>(std::ceil((elapsed + 1) / static_cast<float>(days_)));
    next_unlock_date_ = next_unlock_date_ + std::chrono::days(days_) * periods;
  }
  StoreDate(kNextUnlockDateKey, next_unlock_date_);
  Log("Unlock date set. New date: " + next_unlock_date_.ToString());
}

void LimitedTimeThemeManager::StoreLists() const {
  GameServices::GetDB().SetString(kCheapListKey, Json::Serialize(cheap_limited_themes_), true);
  GameServices::GetDB().SetString(kExpensiveListKey, Json::Serialize(expensive_limited_themes_),
                                  true);
}

}  // namespace duovex::screens
