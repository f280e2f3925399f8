/*
 * Checks the support library's enum, text, number, date, JSON, map, callback and file helpers.
 * Most tests feed in a small input with a hand-worked result; the file tests plant something in a
 * TempFolder of their own, call ReadFile, WriteFileAtomically or SetAside, and then look at both
 * the result and what the folder holds. DiskCalls is used where the order of disk calls matters or
 * one has to fail. The tests share no state but CountedKey's static tally, which a single test
 * reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <limits>
#include <variant>

#include "support/date_time.h"
#include "support/enum_names.h"
#include "support/files.h"
#include "support/format.h"
#include "support/json.h"
#include "support/lifetime.h"
#include "support/numbers.h"
#include "support/ordered_map.h"
#include "support/signal.h"
#include "support/text.h"
#include "support/unicode.h"
#include "tests/support/disk_calls.h"
#include "tests/support/hostile_json.h"
#include "tests/support/temp_folder.h"

namespace duovex::support {
namespace {

// Counts how often keys are compared.
struct CountedKey {
  // The comma operator raises the tally first and then yields the comparison. The tally is static,
  // so a const method may change it.
  bool operator==(const CountedKey& other) const { return ++comparisons, id == other.id; }

  int id;
  static inline int comparisons = 0;
};

}  // namespace
}  // namespace duovex::support

// A specialisation of std::hash has to be declared outside duovex::support and before anything
// instantiates it for CountedKey, so the namespaces are closed above it and opened again below.
template <>
struct std::hash<duovex::support::CountedKey> {
  std::size_t operator()(const duovex::support::CountedKey& key) const {
    return std::hash<int>()(key.id);
  }
};

namespace duovex::support {
namespace {

// Pear follows Apple and is 0, Fig follows Plum and is 8, so the numbers begin below zero and have
// a gap from 1 to 6. The trailing comma must not add a value: EnumValues still gives 4.
DUOVEX_ENUM(Fruit, Apple = -1, Pear, Plum = 7, Fig, );

TEST(EnumNames, FollowTheDeclaredNumbers) {
  EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
  // 3 lies in the gap and has no name, so its digits are given instead.
  EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
  EXPECT_EQ(ParseEnum<Fruit>("Fig"), Fruit::Fig);
  // Names are matched with their case.
  EXPECT_EQ(ParseEnum<Fruit>("fig"), std::nullopt);
  EXPECT_EQ(EnumFromNumber<Fruit>(-1), Fruit::Apple);
  EXPECT_EQ(EnumValues<Fruit>().size(), 4u);
}

TEST(Format, FillsInEachKindOfArgument) {
  // A doubled brace is one literal brace, so {{{2}}} reads as a brace, argument 2 and a brace. An
  // empty optional leaves nothing between the square brackets.
  EXPECT_EQ(Format("{1} {0} {{{2}}} [{3}]", true, Fruit::Plum, 0.1f, std::optional<int>()),
            "Plum True {0.1} []");
  EXPECT_EQ(Format("{0:X4} {1:D2}", 171, 5), "00AB 05");
  // 86,400,000 ms make one day, which leaves 7 ms: 2 January and .007. The quoted T is copied as
  // it stands.
  EXPECT_EQ(Format("{0:yyyy-MM-dd'T'HH:mm:ss.fffzzz}", DateTime::FromUnixMilliseconds(86'400'007)),
            "1970-01-02T00:00:00.007+00:00");
}

// There is one argument, number 0, so {1} is out of range; the other patterns have a stray brace
// or something that is no index. The whole pattern comes back unchanged, with no exception and no
// half-filled text.
TEST(Format, ReturnsAPatternThatDoesNotFit) {
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{-1}", R"({"a":1})"})
    EXPECT_EQ(Format(pattern, 1), pattern);
}

TEST(Numbers, UseAFixedNotation) {
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
  EXPECT_EQ(FormatDouble(1.5e-7), "1.5E-07");
  // The sum is really 0.30000000000000004; rounded to 15 significant digits it is 0.3.
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.3");
  // Where 15 digits would pass the largest double, the fewest that read back.
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::max()), "1.7976931348623157E+308");
  // Fifteen digits would round this up to 1.79769313486232E+308, past the largest double. Sixteen
  // are enough here, while the largest double itself needs seventeen.
  EXPECT_EQ(FormatDouble(-1.7976931348623153e308), "-1.797693134862315E+308");
  EXPECT_EQ(FormatFloat(1.f / 3), "0.3333333");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // 2147483648 is one more than a 32-bit int can hold. Spaces around a number and one sign are
  // accepted, but not a space inside it or a second sign.
  for (const char* bad : {"", "1.0", "2147483648", "+-1", "1 2"})
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseDouble("inf"), std::nullopt);
  // A half is not simply rounded up: 2.5 gives 2.
  EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(DateTime, ReadsWhatItWritesFromYearOneOn) {
  // The samples take in the first moment of year one, a leap day, and a time before 1970, which is
  // negative when counted from the Unix epoch.
  for (const char* text : {"01/01/0001 00:00:00", "02/29/2024 23:59:59", "12/31/1969 12:00:00"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // A date without a time means midnight, and a default DateTime is the start of year one.
  EXPECT_EQ(DateTime::Parse("01/01/0001"), DateTime());
  // February 2024 has 29 days, hours end at 23, nothing may follow the date but a time, and the
  // month comes first, so 13 is refused.
  for (const char* bad : {"", "02/30/2024", "01/01/2024 24:00:00", "01/01/2024 x", "13/01/2024"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

TEST(Unicode, ReplacesWhatIsMalformed) {
  EXPECT_EQ(ToUtf16("aé😀"), u"aé😀");
  EXPECT_EQ(ToUtf8(u"aé😀"), "aé😀");
  // C3 lacks its second byte, so it alone is replaced and the bracket after it stays. ED A0 80
  // would encode a surrogate and gives one replacement for its three bytes; the F0 at the end is a
  // character cut short.
  EXPECT_EQ(ToValidUtf8("a\xC3(\xED\xA0\x80\xF0"), "a\uFFFD(\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

TEST(Text, SplitsAndEncodes) {
  // Two separators in a row have an empty part between them, and it is kept.
  EXPECT_EQ(Split("a||||b", "||"), (std::vector<std::string>{"a", "", "b"}));
  // The encoding goes by UTF-8 bytes, so é becomes two escapes. A slash is escaped too, a tilde is
  // not.
  EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
}

TEST(Text, AnExcerptCutsALongTextBetweenCharacters) {
  EXPECT_EQ(support::Excerpt("short"), "short");
  // The é fills the 300th and 301st bytes, so a cut after 300 would split it and the excerpt stops
  // at 299. The size in the suffix is that of the whole text: 299 + 2 + 1000 = 1301.
  const std::string cut_in_a_character = std::string(299, 'a') + "é" + std::string(1000, 'b');
  EXPECT_EQ(support::Excerpt(cut_in_a_character), std::string(299, 'a') + "... (1301 bytes)");
}

// The length of 12 is spelled out because the text holds a zero byte, where a plain C string would
// end. A tab is let through.
TEST(Text, ALogLineEscapesControlBytesAndIsCutToItsLength) {
  EXPECT_EQ(support::LogLine(std::string("a\0b\x1b[2J\r\n\tc\x7f", 12)),
            "a\\x00b\\x1B[2J\\x0D\\x0A\tc\\x7F");
  const std::string controls(5000, '\x01');
  // Each control byte grows to four characters, so 5000 of them would fill 20,000. The limit
  // applies to the escaped line, suffix included, while the suffix counts the bytes of the
  // original message.
  for (const std::string& message : {std::string(5000, 'a'), controls}) {
    const std::string line = support::LogLine(message);
    EXPECT_LE(line.size(), support::kLongestLogLine);
    EXPECT_TRUE(line.ends_with("... (5000 bytes)")) << line.substr(line.size() - 30);
  }
  EXPECT_EQ(support::LogLine(std::string(2000, 'a')), std::string(2000, 'a'));
}

// A terminal acts on the C1 controls as on the C0 ones (U+009B begins an escape like ESC [), some
// viewers break lines at U+2028 and U+2029, and a bidirectional control shows what follows it in
// another order; malformed bytes are shown for what they are.
TEST(Text, ALogLineEscapesWhatATerminalOrViewerWouldActOn) {
  const std::pair<std::string, std::string> kCases[] = {
      {"a\u0085b", "a\\u0085b"},
      {"/home/p/\u202Egnp.exe", "/home/p/\\u202Egnp.exe"},
      {"\u061C\u200E\u200F\u202A\u2066\u2069", "\\u061C\\u200E\\u200F\\u202A\\u2066\\u2069"},
      {"kept: \u200D", "kept: \u200D"},
      {"\u009B2J\u0080\u009F", "\\u009B2J\\u0080\\u009F"},
      {"one\u2028two\u2029", "one\\u2028two\\u2029"},
      {"\xFF\xC0\xAF", "\\xFF\\xC0\\xAF"},
      {"cut \xE2\x80 short, \xED\xA0\x80 a surrogate",
       "cut \\xE2\\x80 short, \\xED\\xA0\\x80 a surrogate"},
      {"kept: \u00A0é中🙂\uFFFD", "kept: \u00A0é中🙂\uFFFD"},
  };
  for (const auto& [message, line] : kCases) EXPECT_EQ(support::LogLine(message), line) << line;
}

TEST(OrderedMap, KeepsAReplacedKeyInPlace) {
  OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
  map.Set("b", 3);
  // TryAdd reports that the key is there and leaves its value at 2.
  EXPECT_FALSE(map.TryAdd("a", 9));
  EXPECT_EQ(map, (OrderedMap<std::string, int>{{"b", 3}, {"a", 2}}));
}

TEST(OrderedMap, FillsInLinearTime) {
  constexpr int kCount = 10'000;
  OrderedMap<CountedKey, int> map;
  for (int i = 0; i < kCount; ++i) map.Set({i}, i);
  for (int i = 0; i < kCount; i += 2) EXPECT_FALSE(map.TryAdd({i}, 0));
  // Counting comparisons instead of time keeps the result independent of the machine. The loops
  // make 15,000 calls and may use just under 40,000 comparisons; a scan of all earlier keys would
  // take about 50 million for the first loop alone.
  EXPECT_LT(CountedKey::comparisons, 4 * kCount);
  EXPECT_EQ(map.size(), std::size_t{kCount});
  EXPECT_EQ(map.begin()[kCount - 1].first.id, kCount - 1);
}

TEST(OrderedMap, KeepsItsRulesWhenLargeAndAfterRemovals) {
  OrderedMap<std::string, int> map;
  for (int i = 0; i < 40; ++i) map[std::to_string(i)] = i;
  map.Set("3", 33);
  EXPECT_FALSE(map.TryAdd("7", 0));
  EXPECT_TRUE(map.Remove(std::string_view("0")));
  EXPECT_FALSE(map.Remove("0"));
  // A key that was removed and is set again counts as new and goes to the end, which is why "0"
  // comes last in the keys below.
  map.Set("0", 100);
  // Copied before the removals, so the copy must go on finding all 40 keys by itself while the
  // original shrinks to five.
  const OrderedMap<std::string, int> copy = map;
  for (int i = 39; i > 4; --i) EXPECT_TRUE(map.Remove(std::to_string(i)));

  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"1", "2", "3", "4", "0"}));
  // 33 + 100 + 4 = 137: the replaced, the re-added and an untouched value. The copy's sum below is
  // 39 + 100 + 33 = 172.
  EXPECT_EQ(map.At("3") + map.At("0") + map.At(std::string("4")), 137);
  EXPECT_EQ(copy.size(), 40u);
  EXPECT_EQ(copy.Keys()[2], "3");
  EXPECT_EQ(copy.At("39") + copy.At("0") + copy.At("3"), 172);
  EXPECT_FALSE(copy.Contains("40"));
}

TEST(Json, RefusesAbsurdDepthAndSurvivesBadText) {
  std::string error;
  // A reader that calls itself for each level could use up the stack on 50,000 open brackets, so
  // the depth has to end in an error message.
  EXPECT_FALSE(ParseJson(std::string(50'000, '[') + std::string(50'000, ']'), &error));
  EXPECT_EQ(error, "the JSON is nested too deeply");
  EXPECT_FALSE(ParseJson(R"({"a":1,})", &error));
  // This is the JSON library's own wording, matched in full, so a library update that rewords it
  // fails here. The closing brace is the eighth character, hence column 8.
  EXPECT_EQ(error,
            "[json.exception.parse_error.101] parse error at line 1, column 8: syntax error "
            "while parsing object key - unexpected '}'; expected string literal");
  // The library's dump throws on invalid UTF-8 by default; DumpJson puts in the replacement
  // character.
  EXPECT_EQ(DumpJson("\xFF"), "\"\uFFFD\"");
}

// A repeated key keeps its first place and its last value, in a small object or a wide one.
TEST(Json, ReadsWideObjectsAsTheLibraryDoes) {
  for (const int count : {3, 1'000}) {
    // The key k1 comes three times: here, in the loop as [1], and at the end. The last number
    // there is the largest that fits in an unsigned 64-bit integer.
    std::string json = R"({"k1":{"old":1},)";
    for (int i = 0; i < count; ++i)
      json += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
    json += R"("k1":{"new":[true,null,"x",-1,2.5,18446744073709551615]}})";
    EXPECT_EQ(ParseJson(json), JsonValue::parse(json));
    // k0 is in the object as well, so one sorted by key would begin with it. Beginning with k1
    // shows that the order of first appearance is kept.
    EXPECT_EQ(ParseJson(json)->begin().key(), "k1");
  }
}

// Compared with the same keys as strings in an array, which the reader need not look up.
TEST(Json, ReadsAWideObjectAsFastAsAnArrayOfItsKeys) {
  for (const auto& keys : {test::OrdinaryKeys(5'000), test::SharedPrefixKeys(500, 1'000)}) {
    const std::string object = test::ObjectOf(keys);
    const std::string array = test::ArrayOf(keys);
    // Repeated keys would merge, so equal sizes show that every key is distinct and was read
    // before the costs are compared.
    ASSERT_EQ(ParseJson(object)->size(), keys.size());
    EXPECT_LT(test::CostRatio([&] { ParseJson(object); }, [&] { ParseJson(array); }), 4);
  }
}

TEST(Callbacks, EndWithTheirOwner) {
  int calls = 0;
  Signal<> signal;
  {
    Lifetime lifetime;
    // Both callbacks run on the first emit, which makes 2. The inner block then ends the lifetime
    // and the scoped connection while the signal lives on, and the second emit must reach neither.
    signal.connect(lifetime.Guard([&] { ++calls; }));
    const ScopedConnection connection = signal.connect([&] { ++calls; });
    signal.emit();
  }
  signal.emit();
  EXPECT_EQ(calls, 2);
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  // The write returns an error that is false when there is none, so ASSERT_FALSE means that it
  // succeeded.
  ASSERT_FALSE(WriteFileAtomically(path, "old"));
  // A folder where the temporary file should go makes the write fail before anything can be
  // renamed over the old file.
  std::filesystem::create_directory(TemporaryPathOf(path));
  EXPECT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFile(path), "old");
}

TEST(Files, ASyncedWriteIsOnTheDiskFolderAndAll) {
  const test::TempFolder folder;
  const test::DiskCalls disk(folder.Path());
  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "synced", "new"));
  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "cached", "new", Durability::Cached));
  // The content is synced before the rename, so the final name cannot come to stand for unsaved
  // data after a power cut; syncing the folder then saves the rename itself. Durability::Cached
  // leaves out both syncs but still goes through the temporary file.
  EXPECT_THAT(disk.Calls(), testing::ElementsAre("sync synced.tmp", "rename synced.tmp synced",
                                                 "sync .", "rename cached.tmp cached"));
}

// What a read gives for each kind of thing at the path: the text, or why not.
struct ReadCase {
  // Also used as the test's name, so it must be unique and hold nothing but letters, digits and
  // underscores.
  std::string name;
  std::function<void(const std::filesystem::path&)> plant;
  std::variant<std::string, ReadFailure> expected;
};

class FileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(FileRead, TakesOnlyPlainFilesWithinTheLimit) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  GetParam().plant(path);
  const auto began = std::chrono::steady_clock::now();
  ReadFailure failure{};
  const auto text = ReadFile(path, /*limit=*/8, &failure);
  // Bounds the time as well as the result: a refusal that first read through the sparse gigabyte
  // would be correct but slow.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));
  if (const auto* expected = std::get_if<std::string>(&GetParam().expected)) {
    EXPECT_EQ(text, *expected);
  } else {
    EXPECT_EQ(text, std::nullopt);
    EXPECT_EQ(failure, std::get<ReadFailure>(GetParam().expected));
  }
}

// ASSERT_FALSE needs a function that returns void, and a failure in it leaves this helper, not the
// test that called it.
void Put(const std::filesystem::path& path, std::string_view text) {
  ASSERT_FALSE(WriteFileAtomically(path, text, Durability::Cached));
}

// The limit of 8 is inclusive: eight bytes are read, nine are refused. An empty file gives an
// empty string, which is not the same as no text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileRead,
    testing::Values(
        ReadCase{"Plain", [](const auto& path) { Put(path, "12345678"); }, "12345678"},
        ReadCase{"Empty", [](const auto& path) { Put(path, ""); }, ""},
        ReadCase{"Missing", [](const auto&) {}, ReadFailure::Missing},
        ReadCase{"OverTheLimit", [](const auto& path) { Put(path, "123456789"); },
                 ReadFailure::Refused},
        ReadCase{"Sparse",
                 [](const auto& path) {
                   // truncate needs a file that exists. It then stretches the length to 1 GiB
                   // without writing the data.
                   Put(path, "");
                   ASSERT_EQ(truncate(path.c_str(), 1LL << 30), 0);
                 },
                 ReadFailure::Refused},
        ReadCase{"LinkToAPlainFile",
                 [](const auto& path) {
                   // The target is one byte long and would be read under its own name, so the
                   // refusal is due to the link alone.
                   Put(path.string() + ".real", "1");
                   std::filesystem::create_symlink(path.string() + ".real", path);
                 },
                 ReadFailure::Refused},
        ReadCase{"LinkToADevice",
                 [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                 ReadFailure::Refused},
        ReadCase{"Pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                 ReadFailure::Refused},
        ReadCase{"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
                 ReadFailure::Refused}),
    [](const auto& test) { return test.param.name; });

TEST(Files, ALinkIsFollowedOnlyWhenTheCallerAsks) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  Put(path.string() + ".real", "1");
  std::filesystem::create_symlink(path.string() + ".real", path);
  EXPECT_EQ(ReadFile(path, kLargestReadFile, nullptr, Links::Followed), "1");
  // This removes the link and not its target, and a new link can be made only where nothing
  // stands.
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  ReadFailure failure{};
  // Following a link does not lift the rule on what may be read: a device at its end is refused as
  // before.
  EXPECT_EQ(ReadFile(path, kLargestReadFile, &failure, Links::Followed), std::nullopt);
  EXPECT_EQ(failure, ReadFailure::Refused);
}

TEST(Files, AReadThatFailsIsNoDamage) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  Put(path, "kept");
  test::DiskCalls disk(folder.Path());
  // A failing disk is reported as Failed, apart from Missing and Refused, so a caller can tell
  // that the content may well be intact. Once healed, the same file reads as before.
  disk.Fail("read file", EIO);
  ReadFailure failure{};
  EXPECT_EQ(ReadFile(path, kLargestReadFile, &failure), std::nullopt);
  EXPECT_EQ(failure, ReadFailure::Failed);
  disk.Heal();
  EXPECT_EQ(ReadFile(path), "kept");
}

TEST(Files, ADamagedFileIsSetAsideUnderTheFirstFreeName) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  // A link that leads nowhere still takes up its name, though std::filesystem::exists follows
  // links and would call it free. The number has to move on to 2.
  std::filesystem::create_symlink("/nowhere", path.string() + ".damaged-1");
  std::filesystem::create_symlink("/dev/zero", path);
  EXPECT_EQ(SetAside(path), path.string() + ".damaged-2");
  // The link itself was moved, not what it points to. With nothing left at the path, the second
  // call has nothing to set aside.
  EXPECT_TRUE(std::filesystem::is_symlink(path.string() + ".damaged-2"));
  EXPECT_EQ(SetAside(path), std::nullopt);
}

TEST(Files, OnlyTheNewestDamagedCopiesAreKept) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  const auto copy = [&](int number) {
    return path.string() + ".damaged-" + std::to_string(number);
  };
  // A folder with something in it is not cleared away, so copy 1 stays although it is the oldest.
  // The name ending in x has no number and is neither counted nor removed.
  std::filesystem::create_directories(copy(1) + "/not empty");
  Put(path.string() + ".damaged-x", "not a copy");
  for (int start = 2; start <= 6; ++start) {
    Put(path, std::to_string(start));
    EXPECT_EQ(SetAside(path), copy(start));
  }
  EXPECT_TRUE(std::filesystem::exists(copy(1)));
  // Copies 2 to 6 were made in turn and the three newest, 4 to 6, remain.
  EXPECT_FALSE(std::filesystem::exists(copy(2)) || std::filesystem::exists(copy(3)));
  for (int kept = 4; kept <= 6; ++kept) EXPECT_EQ(ReadFile(copy(kept)), std::to_string(kept));
  EXPECT_EQ(ReadFile(path.string() + ".damaged-x"), "not a copy");
}

TEST(Files, DamagedCopiesAreNumberedOnWithoutWrapping) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "file";
  const auto copy = [&](std::uint64_t number) {
    return path.string() + ".damaged-" + std::to_string(number);
  };
  // The largest 32-bit number, so a counter of that width would go on from 0. The loop adds four
  // more copies, and again the three newest stay.
  Put(copy(4294967295), "older");
  for (std::uint64_t number = 4294967296; number < 4294967300; ++number) {
    Put(path, std::to_string(number));
    EXPECT_EQ(SetAside(path), copy(number));
  }
  EXPECT_FALSE(std::filesystem::exists(copy(4294967295)) ||
               std::filesystem::exists(copy(4294967296)));
  for (std::uint64_t kept = 4294967297; kept < 4294967300; ++kept)
    EXPECT_EQ(ReadFile(copy(kept)), std::to_string(kept));

  // With the last number taken, the newest copies move down a number each, the oldest giving way.
  Put(copy(UINT64_MAX), "last");
  for (const char* damaged : {"damaged", "damaged again"}) {
    Put(path, damaged);
    EXPECT_EQ(SetAside(path), copy(UINT64_MAX));
    // In the first round "last" moves to the next lower number in use, 4294967299, not to the one
    // just below the maximum. In the second it goes on to 4294967298 and "damaged" takes the place
    // it left.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  EXPECT_EQ(ReadFile(copy(UINT64_MAX)), "damaged again");
  EXPECT_EQ(ReadFile(copy(4294967299)), "damaged");
  EXPECT_EQ(ReadFile(copy(4294967298)), "last");
  EXPECT_FALSE(std::filesystem::exists(copy(4294967297)));

  // A lone copy at the last number is the oldest, and is replaced.
  const auto other = folder.Path() / "other";
  Put(other.string() + ".damaged-" + std::to_string(UINT64_MAX), "old");
  Put(other, "new");
  EXPECT_EQ(SetAside(other), other.string() + ".damaged-" + std::to_string(UINT64_MAX));
  EXPECT_EQ(ReadFile(other.string() + ".damaged-" + std::to_string(UINT64_MAX)), "new");

  // An oldest copy that cannot be removed keeps the file where it is.
  const auto stuck = folder.Path() / "stuck";
  std::filesystem::create_directories(stuck.string() + ".damaged-" + std::to_string(UINT64_MAX) +
                                      "/not empty");
  Put(stuck, "damaged");
  // The result is the same as for a path with nothing at it, so the file itself is read to show
  // that it was not moved.
  EXPECT_EQ(SetAside(stuck), std::nullopt);
  EXPECT_EQ(ReadFile(stuck), "damaged");
}

}  // namespace
}  // namespace duovex::support
