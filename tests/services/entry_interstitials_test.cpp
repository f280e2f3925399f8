/*
 * Checks when the entry interstitials are shown and what is reported about the start of a session.
 * Each simulated run boots new fakes and then the provider, while the stored dates carry over from
 * run to run. The tests move the harness clock between runs and read the ads and the analytics
 * events of the latest run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "services/entry/entry_interstitials_provider.h"
#include "tests/support/fakes/fake_ad_manager.h"
#include "tests/support/fakes/fake_advertising_service.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_user_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 86400;

class EntryInterstitialsTest : public test::ServiceFixture {
 protected:
  // The provider boots last because its start already uses the other services. The pointers are
  // set anew each time, so they refer to the fakes of the current run.
  IEntryInterstitials& ColdStart(bool first_install = false) {
    Boot<IUserService, test::FakeUserService>().first_install = first_install;
    analytics = &Boot<IAnalyticsService, test::FakeAnalyticsService>();
    advertising = &Boot<IAdvertisingService, test::FakeAdvertisingService>();
    ads = &Boot<IAdManager, test::FakeAdManager>();
    return Boot<IEntryInterstitials, EntryInterstitialsProvider>();
  }

  // The old run ends before the clock moves, so the given seconds are exactly the time away.
  IEntryInterstitials& ComeBackAfter(int seconds) {
    Restart();
    harness.Clock().Advance(seconds);
    return ColdStart();
  }

  std::string TimeAway() const { return analytics->Named("StartType").at(0)["time"]; }

  test::FakeAnalyticsService* analytics = nullptr;
  test::FakeAdvertisingService* advertising = nullptr;
  test::FakeAdManager* ads = nullptr;
};

TEST_F(EntryInterstitialsTest, ShowsNoneForThreeDaysAndThenOneForEachNewSession) {
  ColdStart(/*first_install=*/true).ShowEntryInterstitials(false);
  // The install date is stored with its time set to midnight.
  EXPECT_EQ(store.GetString("FirstInstallDate"),
            engine::Time::LocalNow().ToString("MM/dd/yyyy 00:00:00"));
  EXPECT_EQ(analytics->Named("StartType").at(0)["Type"], "applicationColdStart");
  EXPECT_EQ(TimeAway(), "0");
  EXPECT_THAT(ads->interstitial_sources, IsEmpty());

  EXPECT_EQ(ComeBackAfter(2 * kDay).GetDaysPassed(), 2);
  EXPECT_THAT(ads->interstitial_sources, IsEmpty());

  // Now three days after the install. The boot alone shows the ad, with no call to
  // ShowEntryInterstitials.
  ComeBackAfter(kDay);
  EXPECT_THAT(ads->interstitial_sources, ElementsAre("session_entry_coldstart"));

  // 1799 seconds is one second short of half an hour, and such a return counts as a warm start.
  ComeBackAfter(1799).ShowEntryInterstitials(false);
  EXPECT_THAT(ads->interstitial_sources, ElementsAre("session_entry_warmstart"));
  EXPECT_EQ(TimeAway(), "1799");
}

TEST_F(EntryInterstitialsTest, DamagedTimesCountAsAbsent) {
  store.SetString("FirstInstallDate", "13/45/20");
  engine::Preferences::SetString("ApplicationKillAt", "soon");
  // An unreadable install date counts as lying far in the past, over 700,000 days or some 1,900
  // years, so the first days without ads are over. An unreadable quit time gives no time away.
  EXPECT_GT(ColdStart().GetDaysPassed(), 700'000);
  EXPECT_EQ(TimeAway(), "0");
  EXPECT_TRUE(harness.Log().Contains("13/45/20") && harness.Log().Contains("soon"));
}

TEST_F(EntryInterstitialsTest, ReportsWhenTheAdSdkHasStarted) {
  ColdStart();
  advertising->FinishSdkStart();
  EXPECT_EQ(analytics->Named("SdkInitialized").at(0)["time"], engine::Time::LocalNow().ToString());
}

}  // namespace
}  // namespace duovex::services
