/*
 * Runs JSON texts through the pull reader, the tree parser, the parser that works in steps and the
 * fragment splicer, and compares what comes out. Results are turned back into compact JSON, so
 * that values and their order can be checked as text. The pull reader reports malformed input by
 * throwing, whereas the tree parsers mostly give null and throw just for certain numbers and
 * escapes. The later tests hold the parsers against one another on repeated keys, costly keys, an
 * ordinary document and damaged text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "base/json/errors.h"
#include "base/json/json.h"
#include "base/json/json_coroutine.h"
#include "base/json/json_fragment.h"
#include "base/json/json_reader.h"
#include "support/json.h"
#include "tests/support/hostile_json.h"

namespace duovex::base::json {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// As a raw string it hands the parsers the escapes undecoded, while the é stands as plain UTF-8.
// It mixes the kinds of value with empty containers, a surrogate pair, an escaped quote and
// backslash and an empty string.
constexpr const char* kDocument =
    R"({"a": [1, -2.5, 3e2, true, false, null, {}, []], "é\n": {"x": "\ud83d\ude00 \"q\" \\"}, "z": ""})";

// The value as compact JSON, or the error's message.
std::string Pull(const std::string& json) {
  // The out_of_range handler has to come first, since that type derives from std::exception. Its
  // own text depends on the standard library, so a fixed phrase stands in for it.
  try {
    return Json::Serialize(JsonReader(json).ReadObject());
  } catch (const std::out_of_range&) {
    return "ran off the end";
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(JsonReader, IsLenientAndStrictInItsOwnWays) {
  // Objects forgive a leading or missing comma but not a trailing one, while arrays forgive
  // neither. A lone minus reads as 0, and reading stops once the value is complete, so "truex"
  // gives true. Deep nesting ends in an error instead of using up the stack.
  for (const auto& [json, outcome] :
       Cases{{R"({,"a":1 "b":2,"a":3})", R"({"a":3,"b":2})"},
             {"[007,1.,-,1E5,2e-3,2147483648,1.5e+3]", "[7,1,0,100000,0.002,2147483648,1500]"},
             {"12", "12"},
             {"0e99999999999", "0"},
             {"truex", "true"},
             {R"({"a":1,})", "Unexpected token 'ObjectEnd' expected 'String'"},
             {"[1 2]", "Unexpected token 'Number' expected 'Comma'"},
             {"[1,]", "Unexpected token: ArrayEnd"},
             {"[Ω]", "Unexpected token: Undefined"},
             {"1e++5", "Unexpected character after number"},
             {" nil ", "Unexpected string when null expected at '1'"},
             {"fulse", "Unexpected string when bool expected at '0'"},
             {R"("\x")", R"(Invalid escape sequence 'x' at pos 2.  String: "\x")"},
             {R"("\u12g4")", R"(Invalid hex character at position 5.  String: "\u12g4")"},
             {"tru", "ran off the end"},
             {R"("a\)", "ran off the end"},
             {std::string(100'000, '['), "The text is nested too deeply"}}) {
    EXPECT_EQ(Pull(json), outcome) << json.substr(0, 40);
  }
}

TEST(JsonReader, ReadsTypedValuesAndRefusesIntegersThatDoNotFit) {
  // The calls walk along one text, each taking up where the last one stopped. The first number
  // loses its fraction and lands exactly on the smallest int, and the broken escape does no harm
  // because IgnoreObject skips it without decoding it.
  JsonReader reader(R"(-2147483648.9 null {"bad":"\x"} 2147483648 1e19)");
  EXPECT_EQ(reader.ReadInt(), INT32_MIN);
  EXPECT_EQ(reader.ReadString(), std::nullopt);
  reader.IgnoreObject();
  // Reading through a copy leaves the original in front of the number, so ReadInt meets the same
  // 2147483648, one more than an int holds. That refusal still consumes the number: ReadLong then
  // meets 1e19, which is too large for 64 bits.
  EXPECT_EQ(JsonReader(reader).ReadLong(), 2147483648);
  EXPECT_THROW(reader.ReadInt(), ParseException);
  EXPECT_THROW(reader.ReadLong(), ParseException);
}

TEST(JsonReader, AnErrorSaysWhereItIs) {
  try {
    JsonReader("\n\t, 1").ReadObjectStart();
    // Without this the test would pass if nothing were thrown.
    FAIL();
  } catch (const ParseException& error) {
    EXPECT_STREQ(error.what(), "Unexpected token 'Comma' expected 'Null, ObjectBegin'");
    EXPECT_EQ(error.Location().ToString(), "(2,1)   ,^ 1");
    EXPECT_EQ(error.LastToken(), ",");
  }
}

TEST(JsonString, SlicesEscapedDifferentlyEqualTheTextButNotEachOther) {
  const JsonString plain("A");
  const JsonString escaped(R"(\u0041)");
  // Comparison with text decodes the escape, but two slices are compared as they are written.
  EXPECT_TRUE(plain == "A" && escaped == "A" && plain != escaped);
  // The hash is made from the decoded letter, 65 for A, and the length counts that one letter and
  // not the six characters of the escape.
  EXPECT_EQ(escaped.GetHashCode(), 33 + 65);
  EXPECT_EQ(escaped.Length(), 1);
}

TEST(Json, GivesNullForMostMalformedInput) {
  // Stray commas, a bad escape and text after the end are passed over, but an unclosed or too
  // deeply nested text gives null as a whole, not the part read so far.
  for (const auto& [json, outcome] :
       Cases{{" ", "null"},
             {R"({,,"a":1 "b":[,1 2,],} tail)", R"({"a":1,"b":[1,2]})"},
             {R"("a\xb")", R"("ab")"},
             {R"({"a":NaN,"b":1})", R"({"a":null,"b":1})"},
             {R"({"a":[1)", "null"},
             {"[1:2]", "null"},
             {std::string(600, '[') + std::string(600, ']'), "null"}}) {
    EXPECT_EQ(Json::Serialize(Json::Deserialize(json)), outcome) << json.substr(0, 40);
    EXPECT_EQ(Json::Serialize(JsonCoroutine::Deserialize(json)), outcome) << json.substr(0, 40);
  }
}

TEST(Json, KeepsIntegersApartAndThrowsForBadNumbers) {
  // A point or an exponent makes a double even when the value is whole, as with 4.2e1, whereas 007
  // stays an integer.
  EXPECT_EQ(Json::Deserialize("[007,4.2e1,1e5]"), Value(List{7, 42.0, 100000.0}));
  EXPECT_EQ(JsonCoroutine::Deserialize("[007,4.2e1,1e5]"), Value(List{7, 42.0, 100000.0}));
  EXPECT_THROW(Json::Deserialize("1x"), FormatError);
  // This is 2 to the power of 63, one more than a signed 64-bit integer holds. The escape below,
  // cut off after two digits, fails with the same exception type.
  EXPECT_THROW(Json::Deserialize("9223372036854775808"), std::overflow_error);
  EXPECT_THROW(Json::Deserialize(R"("\u12)"), std::overflow_error);
}

TEST(JsonParsers, KeepTheFirstPlaceAndTheLastValueOfARepeatedKeyInAWideObject) {
  std::string json = "{";
  for (int i = 0; i < 1000; ++i)
    json += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // Repeating k5 after a thousand keys must replace its value without adding an entry or moving it
  // from index 5. The two values joined, -5 and 999, give the text checked below.
  json += "\"k5\":-5}";
  const Value trees[] = {Json::Deserialize(json), JsonCoroutine::Deserialize(json),
                         JsonReader(json).ReadObject()};
  for (const Value& tree : trees) {
    const Map& map = *tree.As<Map>();
    ASSERT_EQ(map.size(), 1000u);
    EXPECT_EQ(map.begin()[5].first, "k5");
    EXPECT_EQ(Json::Serialize(map.At("k5")) + Json::Serialize(map.At("k999")), "-5999");
  }
}

// Compared with the same keys as strings in an array, which no parser needs to look up.
TEST(JsonParsers, ReadAnObjectOfLongOrCollidingKeysAsFastAsAnArrayOfThem) {
  // Keys with a shared prefix make each comparison long, and keys of one hash crowd into one
  // bucket. Comparing 3,000 such keys pair by pair would take about 4.5 million comparisons.
  const std::vector<std::string> shapes[] = {test::SharedPrefixKeys(500, 1'000),
                                             test::OneHashKeys(3'000)};
  const std::pair<const char*, Value (*)(std::string_view)> parsers[] = {
      {"tree", [](std::string_view json) { return Json::Deserialize(json); }},
      {"coroutine", [](std::string_view json) { return JsonCoroutine::Deserialize(json); }},
      {"pull", [](std::string_view json) { return JsonReader(json).ReadObject(); }}};
  for (const auto& keys : shapes) {
    const std::string object = test::ObjectOf(keys);
    const std::string array = test::ArrayOf(keys);
    for (const auto& [name, parse] : parsers) {
      ASSERT_EQ(parse(object).As<Map>()->size(), keys.size()) << name;
      // A ratio of two timings on the same strings does not depend on how fast the machine is.
      EXPECT_LT(test::CostRatio([&] { parse(object); }, [&] { parse(array); }), 4) << name;
    }
  }
}

TEST(JsonParsers, AgreeWithTheRecordLibraryOnOrdinaryDocuments) {
  const auto expected = support::ParseJson(kDocument).value();
  // Both sides are compared as parsed values, so differences in spacing and escaping do not count.
  EXPECT_EQ(support::ParseJson(Pull(kDocument)), expected);
  EXPECT_EQ(support::ParseJson(Json::SerializeHumanReadable(Json::Deserialize(kDocument))),
            expected);
  EXPECT_EQ(support::ParseJson(JsonFragment(kDocument, true).ToString()), expected);
}

TEST(JsonParsers, SurviveTruncatedAndMutatedInput) {
  const std::string_view noise = "{}[]:,\"\\u-.e09tfn \xC3\xF0";
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 1500; ++round) {
    std::string json = kDocument;
    // From 0 to 4 bytes are replaced, depending on the round, and rounds with 0 or 1 replacements
    // are also cut short. The last two noise bytes begin UTF-8 sequences that may then lack their
    // remaining bytes.
    for (int i = round % 5; i > 0; --i)
      json[random() % json.size()] = noise[random() % noise.size()];
    if (round % 5 < 2) json.resize(random() % json.size());

    const std::function<void()> parsers[] = {
        [&] { Pull(json); }, [&] { JsonReader(json).IgnoreObject(); },
        [&] { Json::Deserialize(json); }, [&] { JsonFragment{json}; }};
    for (const auto& parse : parsers) {
      try {
        parse();
      } catch (const std::exception&) {
        // Refusing is fine; the sanitizers and the time limit judge the rest.
      }
    }
  }
}

}  // namespace
}  // namespace duovex::base::json
