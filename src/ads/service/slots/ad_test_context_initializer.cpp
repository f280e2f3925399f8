/*
 * Builds the test slots from a table and adds them to the context. Each row of the table gives a
 * type, a mediator and several name endings, and Initialize turns each ending into one slot
 * definition. Rows of the same type are gathered under one key of the map, which goes to the
 * context builder in a single call.
 */
#include "ads/service/slots/ad_test_context_initializer.h"

#include <string>
#include <vector>

#include "ads/service/ads_context.h"

namespace duovex::ads::service {
namespace {

// A slot's name is "MOB_MAD_", the type's word and one of the endings.
struct TestSlots {
  AdType type;
  // Becomes the group of each slot made from the row, which is what a pick limited to a group
  // compares.
  const char* group;
  // This is a std::string so that joining it to the literal prefix compiles; two plain character
  // pointers cannot be added.
  std::string type_word;
  // Endings are appended exactly as written, including case and underscores, and slots are later
  // looked up by exact name.
  std::vector<const char*> endings;
};

// A type may have several rows, one per mediator. To add a slot, put its ending in the row with
// the right type and mediator; a new mediator needs a row of its own.
std::vector<TestSlots> AllTestSlots() {
  using namespace ads_consts::ad_slot_group;
  return {
      {AdType::BannerAd,
       kMoPub,
       "BAN_",
       {"MOPUB_ADMOB", "MOPUB_FACEBOOK", "FACEBOOK_AB", "ENGINEADS_TEST", "INMOBI_9_2_SUPPORTED",
        "VUNGLE_TEST", "FYBER_9_2_SUPPORTED", "_MOPUB_APPLOVIN", "MOPUB_VERIZON"}},
      {AdType::BannerAd,
       kGam,
       "BAN_",
       {"GAM_MediationTest", "GAM_ADX", "GAM_FACEBOOK", "GAM_ENGINEADS", "GAM_INMOBI", "GAM_VUNGLE",
        "GAM_FYBER", "GAM_VERIZON", "GAM_CHARTBOOST"}},
      {AdType::BannerAd,
       kHelium,
       "BAN_",
       {"Helium_MediationTest", "Helium_EngineAds", "Helium_Inmobi", "Helium_FYBER"}},
      {AdType::InterstitialAd,
       kMoPub,
       "I12_",
       {"MOPUB_ADMOB", "MOPUB_FACEBOOK", "MOPUB_FACEBOOK_VIDEO", "FACEBOOK_AB", "Mopub_EngineAds",
        "INMOBI_9_2_SUPPORTED", "VUNGLE_I12", "VUNGLE_AB", "FYBER_9_2_SUPPORTED", "MOPUB_APPLOVIN",
        "Applovin_AB", "MOPUB_IRONSOURCE", "MOPUB_VERIZON_VIDEO", "MOPUB_VERIZON",
        "CHARTBOOST_SUPPORTEDSDK"}},
      {AdType::InterstitialAd,
       kGam,
       "I12_",
       {"GAM_MediationTest", "GAM_ADX", "GAM_FACEBOOK", "GAM_ENGINEADS", "GAM_VUNGLE", "GAM_FYBER",
        "GAM_Applovin_AB", "GAM_IRONSOURCE", "GAM_VERIZON", "GAM_CHARTBOOST"}},
      {AdType::InterstitialAd,
       kHelium,
       "I12_",
       {"Helium_MediationTest", "Helium_ADMOB", "Helium_FACEBOOK", "Helium_EngineAds",
        "Helium_Inmobi", "Helium_VUNGLE", "Helium_FYBER", "Helium_Applovin", "Helium_IRONSOURCE",
        "Helium_CB"}},
      {AdType::RewardedAd,
       kMoPub,
       "RWD_",
       {"VIDEO_ADMOB", "VIDEO_FACEBOOK", "FACEBOOK_AB", "VIDEO_ENGINE", "VUNGLE", "VUNGLE_AB",
        "FYBER_9_2_SUPPORTED", "VIDEO_APPLOVIN", "VIDEO_APPLOVIN_AB", "VIDEO_IRONSOURCE",
        "VIDEO_VERIZON", "CHARTBOOST_SUPPORTEDSDK"}},
      {AdType::RewardedAd,
       kGam,
       "RWD_",
       {"GAM_MediationTest", "GAM_ADX", "GAM_FACEBOOK", "GAM_ENGINEADS", "GAM_VUNGLE", "GAM_FYBER",
        "GAM_Applovin_AB", "GAM_IRONSOURCE", "GAM_VERIZON", "GAM_CHARTBOOST"}},
      {AdType::RewardedAd,
       kHelium,
       "RWD_",
       {"Helium_MediationTest", "Helium_ADMOB", "Helium_FACEBOOK", "Helium_EngineAds",
        "Helium_Inmobi", "Helium_VUNGLE", "Helium_FYBER", "Helium_Applovin", "Helium_IRONSOURCE",
        "Helium_CB"}},
      {AdType::PrestitialAd, kVarnox, "PRE_", {"IMAGE", "DIRECT_IMAGE", "RICH_URL", "SOCIAL"}},
      {AdType::CustomContent, kVarnox, "CC_", {"DEMO", "MAX_LINEITEM_TEST", "TAUQ_VAR_TEST"}},
  };
}

}  // namespace

void AdTestContextInitializer::Initialize(framework::Context& context) {
  AdSlotMap slots;
  // The returned table is a temporary, which the range-for keeps alive until the loop ends.
  for (const TestSlots& row : AllTestSlots()) {
    for (const char* ending : row.endings) {
      // The first row of a type creates its list and later rows extend it: the banner rows add 9,
      // 9 and 4 slots, 22 in all. The first of them is "MOB_MAD_BAN_MOPUB_ADMOB". No share is
      // given, so each slot has weight 1 and weighted picking favors none.
      slots[row.type].emplace_back("MOB_MAD_" + row.type_word + ending, row.group);
    }
  }
  AdsContext::Builder(context).AppendTestAdSlot(slots);
}

}  // namespace duovex::ads::service
