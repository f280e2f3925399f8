/*
 * Checks how ad slots are stored in a context and then picked from a repository. Picks runs the
 * repository through ordered, first, weighted and random choice and spells the outcome as one
 * string of slot names. The context tests write through the builder, read back through the fetcher
 * and build a repository from what comes out.
 */
#include <gmock/gmock.h>

#include "ads/service/ads_context.h"
#include "ads/service/slots/ad_slot_repository.h"
#include "ads/service/slots/ad_test_context_initializer.h"
#include "framework/errors/exceptions.h"

namespace duovex::ads::service {
namespace {

using enum AdSlotPickBehavior;
constexpr AdType kBanner = AdType::BannerAd;

// The names of `count` picks, run together.
std::string Picks(AdSlotRepository& slots, int count, AdSlotPickBehavior behavior,
                  Text group = {}) {
  std::string names;
  for (int i = 0; i < count; ++i) {
    names += slots.Next(kBanner, behavior, group) ? *slots.GetCurrent(kBanner) : "-";
  }
  return names;
}

TEST(AdSlotRepository, EachGroupGoesRoundByItself) {
  AdSlotRepository slots({{kBanner, {"a", {"b", "GAM"}, {"c", "Default"}, {"d", "GAM"}}}});
  EXPECT_EQ(Picks(slots, 2, Ordered), "ab");
  EXPECT_EQ(Picks(slots, 3, Ordered, "GAM"), "bdb");
  // A slot with no group counts as "Default", so a and c alternate here, while the ungrouped round
  // below resumes at c, where "ab" left it.
  EXPECT_EQ(Picks(slots, 3, Ordered, "Default"), "aca");
  EXPECT_EQ(Picks(slots, 3, Ordered), "cda");
  EXPECT_EQ(Picks(slots, 2, AlwaysFirst, "GAM"), "bb");
  EXPECT_EQ(Picks(slots, 1, Ordered, "Helium"), "-");
  slots.SetCurrent(kBanner, "unknown");
  EXPECT_EQ(slots.GetCurrent(kBanner), "b");
  EXPECT_EQ(slots.Get(AdType::RewardedAd, Ordered), std::nullopt);
}

TEST(AdSlotRepository, RandomPicksFollowTheGeneratorAndTheWeights) {
  const std::array draws = {0.0, 0.24, 0.25, 0.5, 0.999};
  std::size_t drawn = 0;
  AdSlotRepository slots({{kBanner, {{"a", 1.f}, {"b", 0.f}, {"c", "GAM", 3.f}}}},
                         [&] { return draws[drawn++ % draws.size()]; });
  EXPECT_EQ(Picks(slots, 1, Weighted, "GAM"), "c");
  // A lone candidate is chosen without a draw.
  EXPECT_EQ(drawn, 0u);
  // The weights add up to 4, so draw 0.24 gives 0.96, still inside a, and 0.25 gives 1.0, which
  // passes the zero-width b and lands on c. With equal chances 0.25 gives 0.75 of 3, still a.
  EXPECT_EQ(Picks(slots, 5, Weighted), "aaccc");
  EXPECT_EQ(Picks(slots, 5, Randomized), "aaabc");
}

TEST(AdsContext, KeepsTheFirstValueOfAKeyAndTheFirstSlotOfAName) {
  framework::Context context;
  const AdsContext::Fetcher fetcher(context);
  AdsContext::Builder(context).AppendAdSlot({{kBanner, {}}});
  EXPECT_THROW(fetcher.GetAdSlots(), framework::Exception);
  EXPECT_EQ(fetcher.GetTestAdSlots().has_value(), false);
  EXPECT_TRUE(fetcher.GetConfigBannerHiddenLoad());

  AdsContext::Builder(context)
      .SetOmbrixAppId("first")
      .SetOmbrixAppId("second")
      .AppendAdSlot("shared", AdType::RewardedAd)
      .AppendAdSlot({{kBanner, {"shared", "own"}}});
  EXPECT_EQ(fetcher.GetOmbrixAppId(), "first");
  const AdSlotRepository slots(fetcher.GetAdSlots());
  // "shared" was first appended as a rewarded slot, so the banner list contributes "own" alone.
  EXPECT_EQ(slots.GetAdType("shared"), AdType::RewardedAd);
  EXPECT_EQ(slots.GetCount(kBanner), 1);
}

TEST(AdsContext, NoTestSlotIsLostToADuplicateName) {
  framework::Context context;
  AdTestContextInitializer::Initialize(context);
  const AdSlotRepository slots(AdsContext::Fetcher(context).GetTestAdSlots().value());
  std::vector<int> counts;
  for (const AdType type : support::EnumValues<AdType>()) counts.push_back(slots.GetCount(type));
  EXPECT_THAT(counts, testing::ElementsAre(22, 35, 4, 32, 3));
  EXPECT_TRUE(slots.Exists(kBanner, "MOB_MAD_BAN__MOPUB_APPLOVIN"));
}

}  // namespace
}  // namespace duovex::ads::service
