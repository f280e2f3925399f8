/*
 * Sends raw native messages through the manager and compares the events or warnings that come out.
 * RoutingTest creates one object of each kind, remembers their hashes and turns each event into a
 * line of text; Send puts the hashes into a message, clears the old lines and delivers it. The
 * table tests cover well-formed, oddly split and rejected messages, and a seeded random run checks
 * that garbage never yields a credit. Details of ad events are read from last_args, which keeps
 * the latest values until another ad event replaces them.
 */
#include <random>

#include <gmock/gmock.h>

#include "ads/engine/content/custom_content.h"
#include "framework/crypto/crypto_extensions.h"
#include "tests/ads/engine/ad_engine_fixture.h"

namespace duovex::ads::engine {
namespace {

using support::Format;
using testing::ElementsAre;
using testing::IsEmpty;

// One ad of each kind and a loader, with every event of the manager written into `events`.
class RoutingTest : public AdEngineFixture {
 protected:
  // The manager has to be started before the ads are created, since it refuses slots before that.
  // The hashes are what native messages use to name their target.
  RoutingTest() {
    Start();
    hashes = {{"$B", manager.CreateBannerAdIfNotExists("B")->Handle().hash},
              {"$I", manager.CreateInterstitialAdIfNotExists("I")->Handle().hash},
              {"$P", manager.CreatePrestitialAdIfNotExists("P")->Handle().hash},
              {"$R", manager.CreateRewardedAdIfNotExists("R")->Handle().hash},
              {"$C", manager.CreateCustomContentIfNotExists("C")->Handle().hash}};
    manager.OnSDKInitialized().connect([this](SDK sdk, auto text) { Note("{0} {1}", sdk, text); });
    manager.OnDidTrackImpression().connect([this](auto a, auto b) { Note("{0} from {1}", a, b); });
    manager.OnMakeTrackCall().connect([this](const TrackContext& call) { Note("{0}", call); });
    manager.OnRequestIDFATrackingAuthorizationCompletion().connect(
        [this](std::uint64_t status) { Note("status {0}", status); });
    manager.OnCreditValidationSuccess().connect([this](const auto&) { Note("credit"); });
    ListenToContent(manager.OnCustomContent());
  }

  // Turns the loader's events into lines of text. Each item is read first and disposed afterwards.
  void ListenToContent(CustomContentEvents& content) {
    content.content_loaded.connect([this](auto&, const ContentLoadedEventArgs& args) {
      std::string text = Format("{0} loaded", args.ad_slot_name);
      for (const auto& item : args.custom_contents) {
        text += Format(" {0}={1}", item->LineItemId(), item->JSONPayloadString());
        item->Dispose();
      }
      events.push_back(text);
    });
    content.content_failed_to_load.connect([this](auto&, const auto& args) {
      Note("{0} {1}", args.ad_slot_name, args.error_message);
    });
    const auto click = [this](auto&, const ClickEventArgs& a) {
      Note("click {0},{1},{2},{3}", a.ad_slot_name, a.line_item_id, a.url_string, a.error_message);
    };
    content.handled_click.connect(click);
    content.failed_handle_click.connect(click);
  }

  // Formats a line with numbered places, so Note("{0} {1}", "C", "why") adds "C why".
  template <class... Args>
  void Note(std::string_view pattern, const Args&... args) {
    events.push_back(Format(pattern, args...));
  }

  // "$R" in the text stands for the rewarded ad's hash, and so on.
  void Send(const std::string& method, std::string text) {
    for (const auto& [name, hash] : hashes) {
      text = support::ReplaceAll(text, name, std::to_string(hash));
    }
    // Clearing before the delivery means that events holds what this message caused, not what
    // earlier ones left behind.
    events.clear();
    Deliver(method, text);
  }

  std::map<std::string, int> hashes;
};

TEST_F(RoutingTest, AdMessagesFillTheirArgumentsByPosition) {
  // The last column is stage, surface, credit and impression.
  const std::array<std::string, 4> cases[] = {
      {"OnBannerAdFailedMemoryThreshold", "$B:load", "B AdFailedMemoryThreshold", "load,-,False,"},
      {"OnInterstitialAdDisplayed", "$I:", "I AdDisplayed", ",-,False,"},
      {"OnInterstitialAdFailedMemoryThreshold", "$I:s:menu", "I AdFailedMemoryThreshold",
       "s,menu,False,"},
      {"OnPrestitialAdSkipped", "$P", "P AdSkipped", ",-,False,"},
      {"OnRewardedAdLoaded", "$R:7", "R AdLoaded", ",-,False,7"},
      {"OnRewardedAdFailedToDisplay", "$R:menu:7", "R AdFailedToDisplay", ",menu,False,7"},
      {"OnRewardedAdDismissed", "$R:1:menu:7", "R AdDismissed", ",menu,True,7"},
      {"OnRewardedAdDismissed", "$R:true:menu:7", "R AdDismissed", ",menu,False,7"},
      {"OnRewardedAdDismissed", "$R:01:menu:7", "R AdDismissed", ",menu,False,7"},
  };
  // What a field means depends on the event: after the hash, a loaded message has the impression,
  // a failed display has surface and impression, and a dismissal has credit, surface and
  // impression. The credit counts only when its field is exactly 1; "true" and "01" give False.
  for (const auto& [method, text, event, args] : cases) {
    Send(method, text);
    EXPECT_THAT(events, ElementsAre(event)) << text;
    // A missing surface prints as "-", which tells it apart from an empty string. "$I:" shows that
    // an empty surface field is read as none.
    EXPECT_EQ(Format("{0},{1},{2},{3}", last_args.stage, last_args.surface_name.value_or("-"),
                     last_args.did_receive_credit, last_args.impression_id),
              args);
  }
}

TEST_F(RoutingTest, RunnerAndContentMessagesKeepTheirOwnSplittingRules) {
  const std::array<std::string, 3> cases[] = {
      {"OnMediatorSdkInitializationFinished", "helium:a:b", "helium a:b"},
      {"OnMediatorSdkInitializationFinished", "other:", "unknown "},
      {"OnDidTrackImpression", R"(mopub:{"a":1})", R"({"a":1} from mopub)"},
      {"OnMakeTrackCall", ":k::::::m:n",
       "counter: kingdom:k phylum: class: family: genus: value: milestone:m:n"},
      {"OnRequestIDFATrackingAuthorizationCompletion", "18446744073709551615",
       "status 18446744073709551615"},
      {"OnCustomContentLoaded", "$C|C", "C loaded"},
      {"OnCustomContentLoaded", "$C|C|9:C:" + framework::EncodeBase64("{}"), "C loaded 9={}"},
      {"OnCustomContentFailedToLoad", "$C|C|why", "C why"},
      {"OnHandledClick", "$C|C|9|http://a", "click C,9,http://a,"},
      {"OnHandledClick", "$C|C|9|http://a|b", "click ,,,"},
      {"OnFailedHandleClick", "$C|C|9|a|why", "click C,9,a,why"},
      {"OnFailedHandleClick", "$C", "click ,,,"},
  };
  for (const auto& [method, text, event] : cases) {
    Send(method, text);
    EXPECT_THAT(events, ElementsAre(event)) << method << " " << text;
  }
}

TEST_F(RoutingTest, MalformedAndStrayMessagesAreDroppedWithAWarning) {
  // Leaves the hash behind "$B" pointing at no ad, for the handle case in the table.
  manager.DestroyBannerAd("B");
  // The numbers fail by range: 99999999999 does not fit a 32-bit hash, and -1 is no unsigned
  // status. One broken item spoils a whole content message, even after a good one. "$I:1:menu:7"
  // is well formed and its ad exists, but under another kind, so a rewarded dismissal does not
  // find it.
  const std::array<std::string, 3> cases[] = {
      {"OnRewardedAdDismissed", "$R:1", "malformed"},
      {"OnRewardedAdDismissed", "x:1:menu:7", "malformed"},
      {"OnRewardedAdLoaded", "99999999999:7", "malformed"},
      {"OnInterstitialAdDismissed", "", "malformed"},
      {"OnMediatorSdkInitializationFinished", "gam", "malformed"},
      {"OnMakeTrackCall", "a:b:c", "malformed"},
      {"OnRequestIDFATrackingAuthorizationCompletion", "-1", "malformed"},
      {"OnCustomContentLoaded", "$C", "malformed"},
      {"OnCustomContentLoaded", "$C|C|9:C:e30=|9:C", "malformed"},
      {"OnCustomContentLoaded", "$C|C|9:C:@@@", "malformed"},
      {"OnCustomContentFailedToLoad", "$C|C", "malformed"},
      {"OnRewardedAdDismissed", "$I:1:menu:7", "() RewardedAd handle not found."},
      {"OnBannerAdClicked", "$B", "RaiseEventForNativeMessage() bannerAd handle not found."},
      {"OnNothing", "$R", "unknown"},
  };
  for (const auto& [method, text, warning] : cases) {
    // With the log emptied each time, ElementsAre demands exactly one warning per message.
    harness.Log().Clear();
    Send(method, text);
    EXPECT_THAT(events, IsEmpty()) << method << " " << text;
    EXPECT_THAT(harness.Log().Lines(), ElementsAre(testing::HasSubstr(warning))) << text;
  }
  // With logging off, a dropped message leaves no line at all.
  Logger::SetEnabled(false);
  harness.Log().Clear();
  Send("OnNothing", "");
  EXPECT_THAT(harness.Log().Lines(), IsEmpty());
}

TEST_F(RoutingTest, RandomMessagesCrashNothingAndGrantNothing) {
  std::vector<std::string> methods = support::Split(
      "OnCustomContentLoaded OnCustomContentFailedToLoad OnHandledClick OnFailedHandleClick "
      "OnSessionStartSuccess OnSessionStartFailure OnMediatorSdkInitializationFinished "
      "OnRequestIDFATrackingAuthorizationCompletion OnDidTrackImpression OnMakeTrackCall "
      "OnCreditAvailable OnValidationSuccess OnValidationFailure",
      " ");
  // Builds a method name for each pairing of kind and event. The event's first two letters are cut
  // because the kind already ends in them: RewardedAd and AdDismissed give OnRewardedAdDismissed.
  for (const AdKind kind : support::EnumValues<AdKind>()) {
    for (const AdEventType type : support::EnumValues<AdEventType>()) {
      methods.push_back(Format("On{0}{1}", kind, support::EnumName(type).substr(2)));
    }
  }
  // No piece is a bare 1, so no message is a well-formed credited dismissal.
  const std::vector<std::string> starts = {"$B", "$I", "$P", "$R", "$C", "$R:1x", "", "{"};
  // Repeated separators are drawn more often: the colon has 3 chances in 18. The number is one
  // above the largest 32-bit int, and the last two pieces complete a JSON object after the start
  // "{". The zero byte is built by length, because the literal "\0" would convert to an empty
  // string.
  const std::vector<std::string> pieces = {":",
                                           ":",
                                           ":",
                                           "|",
                                           "|",
                                           "0",
                                           "-",
                                           "e30=",
                                           "=",
                                           "{0}",
                                           "\xff",
                                           std::string(1, '\0'),
                                           "[",
                                           "}",
                                           "2147483648",
                                           "null",
                                           R"("impressionId":"x"})",
                                           R"("impressionId":7,"reward":[]})"};
  // The fixed seed and the plain remainder give the same messages on each run; the standard's
  // distributions may differ between libraries.
  std::mt19937 random(1);
  const auto any = [&](const auto& list) { return list[random() % list.size()]; };
  for (int i = 0; i < 20000; ++i) {
    std::string text = any(starts);
    // Adds between zero and eight pieces.
    for (int n = random() % 9; n > 0; --n) text += any(pieces);
    Send(any(methods), text);
    // ASSERT stops at the first bad message and prints it, instead of failing thousands of times.
    ASSERT_FALSE(last_args.did_receive_credit) << text;
    ASSERT_THAT(events, testing::Not(testing::Contains("credit"))) << text;
  }
  // Validation answers come in later frames, so a credit wrongly set off above would surface here.
  harness.Step(3);
  EXPECT_THAT(events, testing::Not(testing::Contains("credit")));
  EXPECT_EQ(sdk->ProcessedCredits(), 0);
}

}  // namespace
}  // namespace duovex::ads::engine
