#include <gmock/gmock.h>

#include "tests/ads/engine/ad_engine_fixture.h"

namespace duovex::ads::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The answers are the test's own: no frame is stepped, so the stand-in's never arrive.
class CreditTest : public AdEngineFixture {
 protected:
  CreditTest() {
    Start();
    manager.OnCreditValidationSuccess().connect([this](const CreditSuccessEventArgs& args) {
      Note(support::Format("{0} {1}", args.slot_name, args.reward.validity_signature));
    });
    manager.OnCreditValidationFailure().connect([this](const CreditFailureEventArgs& args) {
      Note(
          support::Format("{0} [{1}] {2}", args.surface_name, args.error_code, args.error_message));
    });
  }

  // Among the SDK's calls, so that the order shows.
  void Note(const std::string& event) { sdk->calls.push_back(event); }

  void Announce(const std::string& id = "7") {
    Deliver("OnCreditAvailable",
            R"({"slotName": "R", "surfaceName": "menu", "impressionId": ")" + id + "\"}");
  }
  void Succeed() {
    Deliver("OnValidationSuccess",
            R"({"impressionId": "7", "reward": {"type": "star", "validitySignature": "PROOF"}})");
  }
  void Fail(const std::string& code) {
    Deliver("OnValidationFailure", R"({"impressionId": "7", "errorCode": ")" + code + "\"}");
  }
};

TEST_F(CreditTest, SucceedsOnceAndCanStillFailOnce) {
  Announce();
  Succeed();
  Succeed();
  Fail("500");
  Fail("500");
  EXPECT_THAT(sdk->calls, ElementsAre("validateCredit(activity, 7)", "notifyCreditProcessed(7)",
                                      "R PROOF", "menu [] Validation Error"));
  EXPECT_TRUE(harness.Log().Contains("type=star value= validity= validitySignature=***"));
  EXPECT_FALSE(harness.Log().Contains("PROOF"));
}

TEST_F(CreditTest, OnlyFinalRefusalsAreAcknowledged) {
  for (int code = 40960; code <= 40965; ++code) {
    Announce();
    sdk->calls.clear();
    Fail(std::to_string(code));
    EXPECT_EQ(sdk->Count("notifyCreditProcessed"), code >= 40961 && code <= 40964) << code;
    EXPECT_EQ(sdk->calls.back(), "menu [] Validation Error");
  }
}

TEST_F(CreditTest, ASuccessWithoutARewardIsAnUnacknowledgedFailure) {
  Announce();
  Deliver("OnValidationSuccess", R"({"impressionId": "7"})");
  EXPECT_THAT(sdk->calls, ElementsAre("validateCredit(activity, 7)", "menu [] Validation Error"));
}

TEST_F(CreditTest, NothingComesOfACreditWithoutAnIdOrAnAnswerWithoutACredit) {
  Announce("");
  Succeed();
  Fail("40961");
  EXPECT_THAT(sdk->calls, IsEmpty());
}

TEST_F(CreditTest, AnUnreadableCreditIsLoggedWithoutItsText) {
  Deliver("OnCreditAvailable", "");
  Deliver("OnCreditAvailable", R"({"impressionId": "7", "rewardClaimSignature": "PROOF)");
  EXPECT_EQ(harness.Log().Count("msg=Credit Not Found"), 1);
  EXPECT_EQ(harness.Log().Count("msg=Failed to parse credit, ex="), 1);
  EXPECT_FALSE(harness.Log().Contains("PROOF"));
  EXPECT_THAT(sdk->calls, IsEmpty());
}

}  // namespace
}  // namespace duovex::ads::engine
