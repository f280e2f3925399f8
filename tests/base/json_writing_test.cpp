/*
 * Checks the text that the JSON writers produce and the complaints they make about misuse.
 * JsonFragment builds text call by call and can splice in JSON that is already serialized, Json
 * writes a whole tree, and JsonCoroutine does the same in slices. The tables pair an input with
 * its outcome, which is either the text written or the message of the exception, as Outcome
 * returns both as a string. The last test sends patch documents through parsing and writing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/json/errors.h"
#include "base/json/json.h"
#include "base/json/json_coroutine.h"
#include "base/json/json_patch.h"
#include "base/preconditions/preconditions.h"

namespace duovex::base::json {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

std::string Outcome(const std::function<std::string()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(JsonWriter, WritesCompactAndPrettyForms) {
  // The same calls are made for both forms, so only the layout may differ. The spliced "[ 1, 2 ]"
  // is laid out anew to match its surroundings, and the empty array still gets a line of its own
  // in the pretty form.
  const auto write = [](bool pretty) {
    JsonFragment json("", pretty);
    json.ObjectBegin();
    json.Put("a", "\t\x01/é\x7F");
    json.ObjectKey("b");
    json.ArrayBegin();
    json.ArrayEnd();
    json.PutSerialized("c", "[ 1, 2 ]");
    json.ObjectEnd();
    return json.ToString();
  };
  EXPECT_EQ(write(false), R"({"a":"\t\u0001/é\u007F","b":[],"c":[1,2]})");
  EXPECT_EQ(write(true),
            "{\n\t\"a\":\"\\t\\u0001/"
            "é\\u007F\",\n\t\"b\":[\n\t\t\n\t],\n\t\"c\":[\n\t\t1,\n\t\t2\n\t]\n}");

  JsonFragment numbers;
  // The float has to be written with a float's precision; widened to a double first, it would show
  // as 0.100000001490116. Values written outside any container are joined by commas.
  numbers.Write(0.1f);
  for (const double number : {0.00001, 1e15, std::nan("")}) numbers.Write(number);
  EXPECT_EQ(numbers.ToString(), "0.1,1E-05,1E+15,NaN");
}

TEST(JsonWriter, RefusesMisuse) {
  JsonFragment json;
  EXPECT_THROW(json.ArrayEnd(), InvalidOperation);
  json.ObjectBegin();
  // Inside an object a value needs a key first.
  EXPECT_THROW(json.Write(1), InvalidOperation);
  EXPECT_THAT([&] { json.ArrayEnd(); }, testing::ThrowsMessage<InvalidOperation>(
                                            "Attempted to end an array while inside an object."));
  // The object opened above no longer counts as open by now, so a refused call can leave the
  // writer changed, and the order of these calls matters to the messages.
  EXPECT_THAT([&] { json.ObjectEnd(); }, testing::ThrowsMessage<InvalidOperation>(
                                             "Attempted to end an object while not in an object."));
}

TEST(JsonWriter, AMissingArgumentIsReportedAndChangesNothing) {
  int failures = 0;
  // With the callback set, a missing argument is counted and the call returns without throwing.
  // Each of the four calls below lacks one: the target, the key, the text and the writer to copy
  // to.
  preconditions::Preconditions::EnablePreconditionFailCallback(
      [&](const std::string&) { ++failures; });
  JsonWriter(nullptr).Write(1);
  JsonFragment json;
  json.Put(std::nullopt, 1);
  json.PutSerialized("key", std::nullopt);
  json.WriteTo(nullptr);
  // The callback refers to a local counter, so it is removed before that goes out of scope.
  preconditions::Preconditions::DisablePreconditionFailCallback();
  EXPECT_EQ(failures, 4);
  // Equality with a fresh fragment shows that the refused PutSerialized did not leave its key
  // behind without a value.
  EXPECT_EQ(json, JsonFragment());
}

// The index is that of the character found in the digit's place, not of the number's start: in
// "[1e+]" it is 4, the closing bracket.
std::string NoDigit(int index, std::string_view json) {
  return "Serialized JSON string has a number without a digit where one is expected at index " +
         std::to_string(index) + ".  String: " + std::string(json);
}

TEST(JsonSplicing, ChecksAsBestItCan) {
  // The check scans the characters without parsing fully, so two values side by side or an array
  // left open get through. Indexes count UTF-16 units: the emoji takes two, which puts the tab
  // after it at index 3.
  for (
      const auto& [json, outcome] : Cases{
          {"true false", "truefalse"},
          {R"( "a" : [1e-2, "😀\\")", R"("a":[1e-2,"😀\\")"},
          {"[1,]",
           "Serialized JSON string will unexpectedly terminate an array at index 3.  String: [1,]"},
          {"[1,", "Ending comma in serialized JSON string.  String: [1,"},
          {"1e5e2",
           "Serialized JSON string has a number with multiple exponents at index 3.  String: "
           "1e5e2"},
          {"1.5.2", "Serialized json string has an unexpected decimal at index 3.  String: 1.5.2"},
          {"1-2",
           "Serialized json string has - not at beginning or immediately after exponent at index "
           "1.  String: 1-2"},
          {"tru", "Unexpected token in serialized JSON string at index 0.  String: tru"},
          {"\"😀\t\"",
           "Unescaped control character 9 found in JSON string at index 3.  String: \"😀\t\""},
          {R"("\q")", R"(Unexpected escape sequence \q in JSON string at index 1.  String: "\q")"},
          {R"(["a":1])",
           R"(Unexpected colon not after a string terminator for an object key at index 4.  String: ["a":1])"},
          {"+", "Unexpected character '+' in serialized JSON string at index 0.  String: +"},
          {"- {", NoDigit(1, "- {")},
          {"[- 1]", NoDigit(2, "[- 1]")},
          {R"({"a":-})", NoDigit(6, R"({"a":-})")},
          {"[1.e5,-.5]", NoDigit(3, "[1.e5,-.5]")},
          {"[1e+]", NoDigit(4, "[1e+]")},
          {"[-2E-05,1E+16]", "[-2E-05,1E+16]"}}) {
    EXPECT_EQ(Outcome([&json = json] { return JsonFragment(json).ToString(); }), outcome);
  }
}

TEST(JsonSplicing, RefusesNestingDeeperThanTheParsersOnlyWhenPretty) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Exactly 512 levels are still accepted, and the bracket at index 512 would open the 513th. The
  // compact form has no such limit and passes 10,000 levels unchanged.
  EXPECT_NO_THROW(JsonFragment(nested(512), true));
  EXPECT_THAT(
      Outcome([&] { return JsonFragment(nested(10'000), true).ToString(); }),
      testing::StartsWith("Unexpected array start in serialized JSON string at index 512. "));
  EXPECT_EQ(JsonFragment(nested(10'000)).ToString(), nested(10'000));

  // The writer's own containers count.
  JsonFragment json("", true);
  // The open array already uses one level, so 511 braces fit and the 512th, at index 511, is
  // refused.
  json.ArrayBegin();
  const std::string too_deep = Outcome([&] {
    json.WriteSerialized(std::string(512, '{'));
    return std::string();
  });
  EXPECT_THAT(too_deep, testing::StartsWith(
                            "Unexpected object start in serialized JSON string at index 511. "));
}

TEST(Json, WritesTreesInAscii) {
  // The default value in the list is written as null. Unlike the fragment writer, which leaves é
  // as it is, this one escapes it, with lower-case hex digits.
  const Value tree = Map{{"a", 1}, {"b", List{true, {}, "é/\x01"}}, {"c", Map{{"d", Map{}}}}};
  EXPECT_EQ(Json::Serialize(tree), R"({"a":1,"b":[true,null,"\u00e9/\u0001"],"c":{"d":{}}})");
  // The readable form breaks lines for maps only; the list stays on one line.
  EXPECT_EQ(Json::SerializeHumanReadable(tree),
            "{\n\t\"a\" : 1,\n\t\"b\" : [true,null,\"\\u00e9/\\u0001\"],\n\t\"c\" : {\n\t\t\"d\" : "
            "{\n\n\t\t}\n\t}\n}");
}

TEST(JsonCoroutine, WritesTheSameTextInSlicesOrAtOnce) {
  const Value tree = List(30'000, Value(1.5));
  // The clock moves on by one microsecond each time it is read, so the number of pauses depends on
  // how often the serializer looks at it and not on the machine's speed.
  std::chrono::steady_clock::time_point now;
  JsonCoroutine::Serializer serializer(tree, nullptr,
                                       [&] { return now += std::chrono::microseconds(1); });
  // Serialize returns true when it has stopped with work left, so the loop counts the pauses and
  // ends when the tree is written.
  int pauses = 0;
  while (serializer.Serialize()) ++pauses;
  EXPECT_EQ(pauses, 5);
  // The builder gathers the text across the slices, so a pause must neither lose nor repeat
  // anything.
  EXPECT_EQ(serializer.Builder(), Json::Serialize(tree));

  std::string whole;
  JsonCoroutine::Serialize(tree, whole);
  EXPECT_EQ(whole, serializer.Builder());
}

TEST(JsonPatch, DocumentsComeBackNormalised) {
  // Unknown members such as x are dropped, "from" is put before "path", and a missing path is
  // written as null. Numbers are written anew, so 1.50 becomes 1.5 and 10000000000000001 becomes
  // 1E+16. Operation names are matched by case, which is why "Add" is refused.
  for (const auto& [json, outcome] :
       Cases{{R"([{"op":"move","path":"/b","from":"/a","x":{"y":[1]}}])",
              R"([{"op":"move","from":"/a","path":"/b"}])"},
             {R"([{"op":"add","path":"/a","value":["é",1.50,10000000000000001]}])",
              R"([{"op":"add","path":"/a","value":["\u00e9",1.5,1E+16]}])"},
             {R"([null,{"op":"test","value":null}])",
              R"([null,{"op":"test","path":null,"value":null}])"},
             {"null", "null"},
             {R"([{"op":"Add"}])", "Unexpected operation type: Add"}}) {
    EXPECT_EQ(
        Outcome([&json = json] {
          return JsonPatchOperationUtil::ToJson(JsonPatchOperationUtil::Parse(json)).ToString();
        }),
        outcome);
  }
}

}  // namespace
}  // namespace duovex::base::json
