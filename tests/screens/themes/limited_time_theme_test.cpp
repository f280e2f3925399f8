/*
 * Checks how the limited time offer is scheduled and filled, with the persistent store as both
 * input and output. Tests write a date, a period and theme lists to the store, call Init, and then
 * call GetLimitedThemes, which moves an overdue date and picks the themes. The outcome is read
 * from the returned themes, the rewritten store and the recorded analytics.
 */
#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "screens/themes/limited_time_theme_manager.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/fakes/fake_analytics_service.h"

namespace duovex::screens {
namespace {

using contracts::Theme;
using testing::ElementsAre;
using testing::IsEmpty;

class LimitedTimeThemeTest : public testing::Test {
 protected:
  LimitedTimeThemeTest() { app_.StartServices(); }

  static contracts::IPersistencyService& Store() { return contracts::GameServices::GetDB(); }

  // Counts from the manager's own clock and uses its date format, so the result can be compared
  // with the stored text.
  static std::string InDays(int days) {
    return (LimitedTimeThemeManager::GetCurrentTime() + std::chrono::days(days))
        .ToShortDateString();
  }

  void Load(const std::string& next_unlock_date, int period) {
    Store().SetString("limitedTimeTheme_nextUnlockDate", next_unlock_date);
    Store().SetInt("limitedTimeTheme_day", period);
    manager_.Init();
  }

  test::AppHarness app_;
  // Members are built before the constructor's body runs, so the fake is in place by the time the
  // services start.
  test::FakeAnalyticsService& analytics_ =
      app_.Replace<contracts::IAnalyticsService, test::FakeAnalyticsService>();
  LimitedTimeThemeManager manager_;
};

TEST_F(LimitedTimeThemeTest, AFreshInstallTakesTheScheduleOnceAndOffersNothing) {
  manager_.Init();
  manager_.ProcessData(R"({"startDate":"01/01/2030","days":3,"cheapThemes":[{"themeID":4}]})");
  // The start day and period in the data, 01/01/2030 and 3, do not replace these.
  EXPECT_EQ(Store().GetString("limitedTimeTheme_startDay"), "05/17/2017");
  EXPECT_EQ(Store().GetInt("limitedTimeTheme_day"), 7);
  EXPECT_THAT(manager_.GetLimitedThemes(), IsEmpty());
  EXPECT_THAT(analytics_.Named("skin_cycle"), IsEmpty());
}

TEST_F(LimitedTimeThemeTest, TheUnlockDateMovesByWholePeriods) {
  const struct {
    // The date moves by as many periods as it takes to lie ahead: -20 + 3 * 7 = 1. A date due
    // today counts as passed and goes to 7. With a period of zero or less it stays put, at -3.
    int due_in, period, remaining;
  } kCases[] = {{2, 7, 2},   {0, 7, 7},   {-3, 7, 4},  {-7, 7, 7},
                {-20, 7, 1}, {-3, 0, -3}, {-3, -5, -3}};
  for (const auto& [due_in, period, remaining] : kCases) {
    Load(InDays(due_in), period);
    manager_.GetLimitedThemes();
    EXPECT_EQ(manager_.GetRemainingDays(), remaining) << due_in << ", " << period;
    EXPECT_EQ(Store().GetString("limitedTimeTheme_nextUnlockDate"), InDays(remaining));
  }
  // An unreadable date has no fixed outcome, but the days left must still fall within one period.
  Load("not a date", 7);
  manager_.GetLimitedThemes();
  EXPECT_THAT(manager_.GetRemainingDays(), testing::AllOf(testing::Ge(1), testing::Le(7)));
}

TEST_F(LimitedTimeThemeTest, StoredListsArePickedFromUntilARotationEmptiesThem) {
  // No theme has the number 39, so 4 is the one possible pick from this list however the choice is
  // made. It ends up last in the stored list.
  Store().SetString("limitedTimeTheme_cheapList",
                    R"([{"themeID":4},{"themeID":39},{"themeID":39}])");
  Store().SetString("limitedTimeTheme_expList", R"([{"themeID":27}])");
  Load(InDays(1), 7);
  EXPECT_THAT(manager_.GetLimitedThemes(), ElementsAre(Theme::NEON, Theme::ICE));
  EXPECT_EQ(Store().GetString("limitedTimeTheme_cheapList"),
            R"([{"themeID":39},{"themeID":39},{"themeID":4}])");
  EXPECT_THAT(analytics_.Named("skin_cycle"), IsEmpty());

  // The date is due today, so this call rotates: both offers become EMPTY, and the cycle is
  // reported, which the call before the date did not do.
  Load(InDays(0), 7);
  EXPECT_THAT(manager_.GetLimitedThemes(), ElementsAre(Theme::EMPTY, Theme::EMPTY));
  EXPECT_EQ(analytics_.Named("skin_cycle").at(0)["id_2"], "EMPTY");
}

}  // namespace
}  // namespace duovex::screens
