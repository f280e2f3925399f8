#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/services/game_services.h"
#include "game/lifecycle/game.h"
#include "tests/support/app/game_harness.h"

namespace duovex::test {

using contracts::GameServices;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

inline constexpr std::nullopt_t kNone = std::nullopt;

// A test of the game as it is played. No exception may be logged on the way.
class GameFixture : public ::testing::Test, public GameHarness {
 protected:
  void TearDown() override { EXPECT_THAT(Log().Lines(engine::LogType::Exception), IsEmpty()); }

  // One value of every tracked event of that name.
  std::vector<std::string> Tracked(std::string_view name, std::string_view key) const {
    std::vector<std::string> values;
    for (const auto& event : analytics->Named(name)) values.push_back(event[key]);
    return values;
  }

  void WatchVideo() { ads->FinishRewardedVideo(/*watched=*/true); }
};

}  // namespace duovex::test
