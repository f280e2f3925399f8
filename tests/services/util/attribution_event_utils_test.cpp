/*
 * Checks that a sender works when the service it reports to is booted and throws when that service
 * is absent.
 */
#include "services/util/attribution_event_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/framework/error_matchers.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using AttributionEventUtilsTest = test::ServiceFixture;

TEST_F(AttributionEventUtilsTest, EachSenderNeedsItsOwnService) {
  const auto& analytics = Boot<contracts::IAnalyticsService, test::FakeAnalyticsService>();
  // Reaches the booted analytics service as event-day-7, while the sender below finds no service
  // of its own.
  AttributionEventUtils::Adjust::OnLaunchDay7();
  EXPECT_THAT(AttributionEventUtils::ZelvoAttribution::OnTutorialComplete,
              test::ThrowsCode(60400003));
  EXPECT_THAT(analytics.Names(), testing::ElementsAre("event-day-7"));
}

}  // namespace
}  // namespace duovex::services
