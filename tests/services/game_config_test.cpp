/*
 * Checks how configuration values are chosen from the defaults, the variant of an A/B test and the
 * gameConfig file kept between runs. Launch plays a whole app start with a fake A/B service, and
 * the tests then read values, damage the file or let a new outcome arrive while the app runs.
 * Several launches in one test show what survives from one run to the next.
 */
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/online/iab_test_service.h"
#include "services/config/game_config_provider.h"
#include "support/files.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;

// Stands in for the A/B service with a test that is always loaded. Its signals exist only to
// satisfy the interface; the tests set the data and call OnABTestReady on the configuration
// themselves.
class FakeABTests : public framework::AbstractService, public IABTestService {
 public:
  FakeABTests() : AbstractService("Test.FakeABTests") {}

  std::optional<ABTestInstanceData> GetRegisteredTest() const override { return test; }

  support::Signal<const ABTestEventArgs&>& OnRegisterTestSuccess() override { return event_; }
  support::Signal<const ABTestErrorArgs&>& OnRegisterTestFail() override { return fail_; }
  support::Signal<const ABTestEventArgs&>& OnExitTest() override { return event_; }
  support::Signal<>& OnBootFlowCompleted() override { return completed_; }
  bool IsInABTest() const override { return test.has_value(); }
  bool IsABTestLoading() const override { return false; }
  bool IsABTestLoaded() const override { return true; }
  bool ForceToExitCurrentTest() override { return true; }

  std::optional<ABTestInstanceData> test;

 private:
  support::Signal<const ABTestEventArgs&> event_;
  support::Signal<const ABTestErrorArgs&> fail_;
  support::Signal<> completed_;
};

class GameConfigTest : public test::ServiceFixture {
 protected:
  // A new run, in the order of the app's start-up.
  IGameConfig& Launch(const char* variant = nullptr) {
    // Services of the last run are gone after this, so a configuration returned by an earlier
    // Launch must not be used any more.
    Restart();
    ab_tests = &Boot<IABTestService, FakeABTests>();
    // The variant has to be in place before the configuration boots and asks for it.
    if (variant) Assign(variant);
    auto& config = Boot<IGameConfig, GameConfigProvider>();
    config.GetPersistedABTestValues();
    return config;
  }

  void Assign(const char* variant) {
    ab_tests->test = {.variant_data = *support::ParseJson(variant)};
  }

  FakeABTests* ab_tests = nullptr;
};

TEST_F(GameConfigTest, ServesTheDefaultsWithoutATest) {
  const auto& config = Launch();
  EXPECT_TRUE(config.IsReady());
  EXPECT_EQ(config.GetInt("StarTier3Cost"), 1000);
  EXPECT_EQ(config.GetString("RewardedContinue_key"), "");
  // The defaults also reach the file, as strings, within the same run.
  EXPECT_EQ(framework::DictionaryFile("gameConfig").GetString("StarTier5Cost"), "3000");
  EXPECT_THAT([&] { config.GetInt("Nope"); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("Config Key Nope not set")));
}

TEST_F(GameConfigTest, AVariantHoldsForOneMoreRunAfterItsTestEnds) {
  const auto& config = Launch(
      R"({"TrashCan":1,"Themes":"0","RewardedContinue_key":"rewardedCheckmark","Extra":"x"})");
  // A variant may give a number as a number or as text: 1 and "0" both read as integers.
  EXPECT_EQ(config.GetInt("TrashCan"), 1);
  EXPECT_EQ(config.GetInt("Themes"), 0);
  EXPECT_EQ(config.GetString("RewardedContinue_key"), "rewardedCheckmark");
  // A key without a default is not taken over from a variant present at launch.
  EXPECT_THROW(config.GetString("Extra"), framework::Exception);

  // The first launch without a test still serves the stored variant's 1, and the second is back at
  // the default 0.
  EXPECT_EQ(Launch().GetInt("TrashCan"), 1);
  EXPECT_EQ(Launch().GetInt("TrashCan"), 0);
}

TEST_F(GameConfigTest, AValueThatIsNoIntegerGivesWayToTheDefault) {
  for (const std::string value : {R"("lots")", "null", "1.5", "true", "4294967296", "[1]"}) {
    // Leaves a valid 99 from an earlier run, so that the 15 below shows a fall back to the default
    // and not to the last stored value.
    Launch(R"({"VideoCPM":99})");
    harness.Log().Clear();
    // Only the damaged key is given up; Social, in the same variant, must still apply. The value
    // 4294967296 is a whole number but is 2^32, too large for a 32-bit int.
    const std::string variant = R"({"Social":1,"VideoCPM":)" + value + "}";
    const auto& config = Launch(variant.c_str());
    EXPECT_EQ(config.GetInt("VideoCPM"), 15) << value;
    EXPECT_EQ(config.GetInt("Social"), 1);
    EXPECT_TRUE(harness.Log().Contains("unusable value of [VideoCPM]"));
  }
}

TEST_F(GameConfigTest, DamageInTheFileCostsOnlyWhatIsDamaged) {
  framework::DictionaryFile file("gameConfig");
  file.SetString("VideoCPM", "lots");
  file.SetInt("TrashCan", 1, true);
  const auto& config = Launch();
  EXPECT_EQ(config.GetInt("VideoCPM"), 15);
  EXPECT_EQ(config.GetInt("TrashCan"), 1);

  // What the run writes goes first.
  file.WaitForWrites();
  // The call returns an error when it fails, so false means that the garbage was written.
  ASSERT_FALSE(support::WriteFileAtomically(harness.DataFolder() / "gameConfig", "garbage"));
  // With the whole file unreadable, the launch still succeeds and serves the default.
  EXPECT_EQ(Launch().GetInt("Themes"), 1);
}

TEST_F(GameConfigTest, EveryLaterOutcomeAppliesAtOnceAndTellsTheListeners) {
  auto& config = Launch();
  int calls = 0;
  const auto listener = config.AddReadyListener([&] { ++calls; });
  // Unlike a variant found at launch, an outcome that arrives later may bring a key without a
  // default, and its true is served as the text "True".
  Assign(R"({"TrashCan":"1","Extra":true})");
  config.OnABTestReady();
  // An outcome without values still tells the listeners, but takes back nothing that the one
  // before it set.
  Assign("{}");
  config.OnABTestReady();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(config.GetInt("TrashCan"), 1);
  EXPECT_EQ(config.GetString("Extra"), "True");
}

TEST_F(GameConfigTest, AfterTheDataIsDeletedAnOutcomeHoldsForThisRunOnly) {
  auto& config = Launch();
  config.OnPlayerDataDeleted();
  // The deletion is played here by hand; from now on the configuration must not create these files
  // again.
  for (const char* name : {"gameConfig", "gameConfig.signature"})
    std::filesystem::remove(harness.DataFolder() / name);
  Assign(R"({"TrashCan":1})");
  config.OnABTestReady();
  EXPECT_EQ(config.GetInt("TrashCan"), 1);
  // The end of the test is an outcome too, and it must not write either, so the data folder has to
  // be empty after both.
  ab_tests->test.reset();
  config.OnABTestReady();
  EXPECT_TRUE(std::filesystem::is_empty(harness.DataFolder()));
}

}  // namespace
}  // namespace duovex::services
