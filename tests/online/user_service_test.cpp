/*
 * Checks that the user service creates an id on its first run, keeps it over a restart and
 * replaces unusable stored ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/user/user_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::online {
namespace {

using contracts::IUserService;
using testing::MatchesRegex;
using UserServiceTest = test::ServiceFixture;

TEST_F(UserServiceTest, KeepsTheIdOfTheFirstRun) {
  // Built by hand instead of with Boot, so that the listener is connected before the service
  // starts and announces its id.
  framework::ServiceBatch batch;
  auto& first = batch.Emplace<IUserService, UserService>();
  const std::string id = first.GetUserId();  // Even one handed out before the start.
  std::string announced;
  first.UserIdChange().connect([&](const std::string& value) { announced = value; });
  Registry().LoadServices(std::move(batch));
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(announced, id);
  EXPECT_TRUE(first.IsFirstInstall());

  KillAndRestart();
  auto& second = Boot<IUserService, UserService>();
  EXPECT_EQ(second.GetUserId(), id);
  EXPECT_FALSE(second.IsFirstInstall());
}

TEST_F(UserServiceTest, ReplacesAnEmptyIdAndTheKnownDuplicate) {
  for (const std::string stored : {"", "521214d453fe36d20ac094dec9916bbd"}) {
    Restart();
    // Written between restart and boot, replacing the id left by the previous round.
    store.SetString("userService_UserId", stored);
    auto& user = Boot<IUserService, UserService>();
    EXPECT_NE(user.GetUserId(), stored);
    EXPECT_EQ(store.GetString("userService_UserId"), user.GetUserId());
    // A stored key marks an earlier run even when its value has to be replaced.
    EXPECT_FALSE(user.IsFirstInstall());
  }
}

}  // namespace
}  // namespace duovex::online
