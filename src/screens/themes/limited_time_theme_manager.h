#pragma once

#include <string>
#include <vector>

#include "contracts/services/theme.h"
#include "framework/json/json_fields.h"
#include "screens/manager/scene_singleton.h"
#include "support/date_time.h"

namespace duovex::screens {

// One slot of a limited-time list; EMPTY when it holds no theme.
struct LimitedThemeData {
  contracts::Theme theme_id = contracts::Theme::EMPTY;

  void Describe(framework::JsonFields& fields) { fields("themeID", theme_id); }
};

// Keeps two stored lists of limited-time themes and turns them once in every period. All themes are
// free, so nothing is ever added to the lists and a turn empties their slots.
class LimitedTimeThemeManager : public SceneSingleton<LimitedTimeThemeManager> {
 public:
  // Loads the stored state, then takes the schedule from "Data/LimitedThemes".
  void Init();
  void ProcessData(const std::string& new_data);

  // Turns the lists when that is due, then picks from the expensive one and from the cheap one. An
  // empty list gives no pick, and a list of empty slots gives EMPTY.
  std::vector<contracts::Theme> GetLimitedThemes();
  std::vector<contracts::Theme> GetAllLimitedThemes() const;
  int GetRemainingDays() const;

  // Today at midnight, local time.
  static support::DateTime GetCurrentTime();
  static bool IsTimeInRange(support::DateTime time, support::DateTime start,
                            support::DateTime end) {
    return start <= time && time <= end;
  }

 private:
  void Rotate();
  void StoreLists() const;

  std::string data_;
  std::vector<LimitedThemeData> cheap_limited_themes_;
  std::vector<LimitedThemeData> expensive_limited_themes_;
  support::DateTime start_date_;
  int days_ = -1;
  support::DateTime next_unlock_date_;
};

}  // namespace duovex::screens
