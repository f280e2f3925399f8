/*
 * Covers the small helpers used across the framework: arithmetic, containers, text conversion,
 * attributes, a singleton factory and device information. The tests are independent and mostly
 * compare results at the edges, such as negative times, empty input, missing values and failing
 * sources. The device tests swap in a runtime of their own to control what the phone reports.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/factory/singleton_factory.h"
#include "framework/infra/android_runtime.h"
#include "framework/infra/application_info.h"
#include "framework/infra/language.h"
#include "framework/scene/thread_utils.h"
#include "framework/util/concurrent_queue.h"
#include "framework/util/date_time_utils.h"
#include "framework/util/extensions.h"
#include "framework/util/finite_stack.h"
#include "framework/util/random64.h"
#include "framework/util/util.h"
#include "platform/android/desktop_android_runtime.h"
#include "platform/android/iandroid_runtime.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

using testing::ElementsAre;

TEST(UtilitiesTest, GridColourAndTimeArithmetic) {
  // One step is 1 + 0.5 = 1.5, so x = -5 + 2 * 1.5 + 0.5 = -1.5 and y = 5 - 1 * 1.5 - 0.5 = 3: x
  // grows with its index while y falls.
  EXPECT_EQ(Util::GetPositionForGridIndex(2, 1, -5, 5, 1, 0.5f), (engine::Vec2{-1.5f, 3}));
  EXPECT_EQ(Util::GetMinForRange(4, 5), 4);
  EXPECT_EQ(Util::GetMaxForRange(4, 5), 7);
  // Input may mix upper and lower case; the output is upper case and drops the last two digits.
  EXPECT_EQ(Util::ColorToHex(Util::HexToColor("0aB1ff80")), "0AB1FF");
  EXPECT_THROW(Util::HexToColor("abc"), ArgumentException);
  EXPECT_THROW(Util::HexToColor("#abcdef"), FormatException);

  const auto before_epoch = support::DateTime::FromUnixMilliseconds(-1500);
  // Minus 1.5 seconds is rounded down to -2 here, while the next helper cuts off the fraction and
  // gives -1.
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(before_epoch), -2);
  EXPECT_EQ(Util::GetTimestampFromDateTime(before_epoch), -1);

  // A fixed source makes the results exact: 10 + 0.5 * (21 - 10) = 15.5, cut to 15. As a double,
  // UINT64_MAX rounds up to 2^64, and half of that is 2^63.
  Random64 random([] { return 0.5; });
  EXPECT_EQ(random.Next(10, 21), 15u);
  EXPECT_EQ(random.Next(UINT64_MAX), 1ull << 63);
  EXPECT_THROW(random.Next(2, 1), ArgumentException);
}

TEST(UtilitiesTest, AFiniteStackForgetsItsOldest) {
  FiniteStack<char> stack(3);
  // The fourth push exceeds the capacity of 3 and drops "a", the oldest.
  for (const char item : std::string("abcd")) stack.PushItem(item);
  std::string popped;
  while (const auto item = stack.PopItem()) popped += *item;
  EXPECT_EQ(popped, "dcb");
}

TEST(UtilitiesTest, AQueueTakesItemsFromSeveralThreads) {
  auto queue = ConcurrentQueue<int>::InitFromArray({-1});
  const auto fill = [&] {
    for (int i = 0; i < 1000; ++i) queue.Enqueue(1);
  };
  {
    // The block's end has to wait for both threads, since the count below must be exact: 1 + 2 *
    // 1000 items, less the one dequeued.
    const auto first = ThreadUtils::RunOnThread(fill);
    const auto second = ThreadUtils::RunOnThread(fill);
  }
  EXPECT_EQ(queue.Dequeue(), -1);
  EXPECT_EQ(queue.Count(), 2000);
  queue.Clear();
  EXPECT_THROW(queue.Peek(), InvalidOperationException);
}

struct Label {
  int number;
};
// The lookup goes by type, so 'x' is passed over and the first Label, 7, wins. Heir inherits the
// list; Label has none, which gives 0.
struct Labelled {
  static constexpr std::tuple kAttributes{'x', Label{7}, Label{8}};
};
struct Heir : Labelled {};

TEST(UtilitiesTest, Extensions) {
  const std::map<std::string, std::optional<std::string>> map = {{"null", {}}, {"empty", ""}};
  // A key whose value is null counts as missing and yields the default, but an empty string is a
  // value and is kept.
  EXPECT_EQ(DictionaryExtensions::Get(map, "null", "d"), "d");
  EXPECT_EQ(DictionaryExtensions::Get(map, "empty", "d"), "");
  // Items of another type, and null, are left out without an error.
  EXPECT_THAT(ObjectExtensions::As<std::string>({"a", nullptr, 5}), ElementsAre("a"));

  const auto number = [](const Label& label) { return label.number; };
  EXPECT_EQ((AttributeExtensions::GetAttributeValue<Label, Heir>(number)), 7);
  EXPECT_EQ((AttributeExtensions::GetAttributeValue<Label, Label>(number)), 0);

  EXPECT_EQ(EnumUtils::Parse<Mode>("productionDEBUG"), Mode::ProductionDebug);
  EXPECT_THROW(EnumUtils::Parse<Mode>("other"), ArgumentException);
  // The four bytes encode to "+//+Pw==". The URL form turns + into - and / into _, and drops the
  // padding.
  EXPECT_EQ(StringExtensions::Base64ToUrl(StringExtensions::ToBase64("\xfb\xff\xfe?")), "-__-Pw");
  EXPECT_TRUE(StringExtensions::IsAlphaNumericWithUnderscore("a_1"));
  EXPECT_FALSE(StringExtensions::IsAlphaNumeric("a_1"));
  // An empty string fails although it holds no wrong character.
  EXPECT_FALSE(StringExtensions::IsAlpha(""));

  // Fifty items make it practically impossible for a shuffle to return the original order and fail
  // the test by chance.
  std::vector<int> items(50);
  std::iota(items.begin(), items.end(), 0);
  auto shuffled = items;
  ArrayExtensions::Shuffle(shuffled);
  EXPECT_NE(shuffled, items);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, items));
}

TEST(UtilitiesTest, AFactoryKeepsTheFirstOrTheLastOfAKey) {
  struct Named : ISingletonInstance {
    std::string GetSingletonKey() const override { return "key"; }
  };
  struct Supplier : IFactoryInitializer<ISingletonInstance> {
    // Fails the test if the factory ever calls it; GetAllData alone supplies the instances.
    void Init() override { ADD_FAILURE(); }
    std::vector<std::shared_ptr<ISingletonInstance>> GetAllData() override { return all; }
    std::vector<std::shared_ptr<ISingletonInstance>> all{std::make_shared<Named>(),
                                                         std::make_shared<Named>()};
  };
  auto supplier = std::make_unique<Supplier>();
  // Copied now because the supplier is moved into the factory on the next line.
  const auto all = supplier->all;
  SingletonFactory factory(std::move(supplier));
  // An instance added before Init is not kept, so the count stays 0.
  factory.Add("early", all[0]);
  EXPECT_EQ(factory.Count(), 0);
  // Both instances share one key. With true the first one stays; the later Init without it lets
  // the last one win.
  factory.Init(true);
  EXPECT_EQ(factory.Get("key"), all[0]);
  factory.Init();
  EXPECT_EQ(factory.Get("key"), all[1]);
}

TEST(ApplicationInfoTest, FollowsTheDevicesLocale) {
  // "pt_" shows that the language part alone is enough to choose a name. Japanese has no match
  // here and falls back to English, while the locale itself is reported unchanged.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"fr_FR", "fr_FR", "Français"},
      {"pt_", "pt_", "Português (BR)"},
      {"ja_JP", "ja_JP", "English"}};
  for (const auto& [device, locale, language] : cases) {
    // Made anew for each case, because the first check expects the default locale again although
    // the previous round had set a runtime.
    const test::EngineHarness harness({.locale = device});
    // Until start-up hands the phone's runtime in, the answers are those of any platform.
    EXPECT_EQ(ApplicationInfo::CurrentLocale(), "en_US");
    AndroidRuntime::Set(std::make_shared<platform::DesktopAndroidRuntime>());
    EXPECT_EQ(ApplicationInfo::CurrentLocale(), locale);
    EXPECT_EQ(LanguageExtensions::GetName(LanguageExtensions::ToLanguage(CurrentSystemLanguage())),
              language);
  }
}

TEST(ApplicationInfoTest, SurvivesAFailingLocaleButNotAMissingPackage) {
  // An empty version makes value() throw, which stands for a package that cannot be read; the
  // locale fails in either case.
  struct BrokenRuntime : platform::IAndroidRuntime {
    Locale DefaultLocale() const override { throw Exception(); }
    int PackageVersionCode() const override { return version.value(); }
    std::string RootDirectory() const override { return ""; }
    std::string DataDirectory() const override { return ""; }
    std::int64_t AvailableBytes(const std::string&) const override { return 0; }
    std::optional<int> version;
  } runtime;
  // The braces matter: with parentheses this statement would declare a new variable called
  // runtime.
  EXPECT_THAT([&] { AndroidApplicationInfo{runtime}; },
              test::ThrowsCode(60400001, "unable to obtain package info"));
  runtime.version = 12;
  // The failing locale is replaced by the default, so construction succeeds once the version is
  // known.
  EXPECT_EQ(AndroidApplicationInfo(runtime).CurrentLocale(), "en_US");
  EXPECT_EQ(AndroidApplicationInfo(runtime).BuildNumber(), 12);
}

}  // namespace
}  // namespace duovex::framework
