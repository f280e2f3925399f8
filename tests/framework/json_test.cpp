/*
 * Checks that a type's single Describe method serves both writing and reading JSON. Reading is
 * lenient about case and type but refuses values that do not fit; the throwing and the logging
 * entry points are tested on the same texts. The last test covers messages that fill themselves
 * from JSON.
 */
#include "framework/json/json.h"

#include <gtest/gtest.h>

#include "framework/infra/environment.h"
#include "framework/net/rest/rest_base_response.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/log_capture.h"

namespace duovex::framework {
namespace {

struct Offer {
  // The order of these calls is the order in the output. OmitNull leaves the member out when it is
  // empty, where the others write null.
  void Describe(JsonFields& fields) {
    fields("price", price)("rate", rate)("name", name)("note", note)("mode", mode)("on", on);
    fields("tags", tags)("parts", parts).OmitNull("extra", extra);
  }

  int price = 5;
  float rate = 0.1f;
  std::string name;
  // The defaults differ from zero or empty so that a test can tell an untouched member from one
  // that was overwritten.
  std::optional<std::string> note = "preset";
  Mode mode = Mode::Production;
  bool on = false;
  support::OrderedMap<std::string, std::int64_t> tags;
  std::vector<Offer> parts;
  std::optional<int> extra;
};

TEST(JsonTest, WritesEveryMemberInOrderAndSurvivesBadUtf8) {
  // The stray byte becomes the replacement character, the tags keep the order of insertion, and
  // 0.1f is written in its short form.
  EXPECT_EQ(Json::Serialize(Offer{.name = "a\xff", .note = {}, .tags = {{"z", 1}, {"a", 2}}}),
            R"({"price":5,"rate":0.1,"name":"a�","note":null,"mode":1,"on":false,)"
            R"("tags":{"z":1,"a":2},"parts":[]})");
}

TEST(JsonTest, ReadsLeniently) {
  // Null leaves the rate at its default but empties the optional note; a missing note stays
  // "preset". 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass
  // through one.
  const auto offer = Json::Deserialize<Offer>(
      R"({"PRICE":"12","rate":null,"name":34,"mode":"ProductionDebug","on":"True","unknown":[1],
          "tags":{"big":9007199254740993},"parts":[{"price":7.0,"note":null}]})");
  EXPECT_EQ(Json::Serialize(offer),
            R"({"price":12,"rate":0.1,"name":"34","note":"preset","mode":2,"on":true,)"
            R"("tags":{"big":9007199254740993},"parts":[{"price":7,"rate":0.1,"name":"",)"
            R"("note":null,"mode":1,"on":false,"tags":{},"parts":[]}]})");
}

TEST(JsonTest, RefusesWhatCannotFit) {
  const test::LogCapture console;
  // 4294967296 is 2^32 and would wrap to 0 in an int; the tag is 2^64 - 1 and exceeds a signed
  // 64-bit integer.
  for (const char* text :
       {"<html>", "[]", "3", R"({"price":"x"})", R"({"price":1.5})", R"({"price":4294967296})",
        R"({"price":1e300})", R"({"name":{}})", R"({"parts":{}})", R"({"mode":"Other"})",
        R"({"tags":{"a":18446744073709551615}})"}) {
    EXPECT_THROW(Json::Deserialize<Offer>(text), JsonException) << text;
    EXPECT_FALSE(JsonExtensions::Deserialize<Offer>(text));
    EXPECT_TRUE(console.Contains(std::string("Unable to deserialize json string ") + text));
  }
  EXPECT_FALSE(JsonExtensions::Deserialize<Offer>("null"));
  EXPECT_FALSE(JsonExtensions::Deserialize<Offer>(""));
}

TEST(JsonTest, AMessageFillsItselfAndKeepsTheRest) {
  RestErrorResponse message(3, "kept");
  // Members absent from the text keep their values, here the message "kept".
  message.FromJson(R"({"errorCode":4})");
  EXPECT_EQ(message.ToJson(),
            R"({"responseTimestamp":0,"header":null,"status":"error","responseCode":null,)"
            R"("errorCode":4,"errorMessage":"kept","additionalPayload":null})");
  // The broken text arrives as the cause, after an empty message.
  EXPECT_THAT([&] { message.FromJson("{"); }, test::ThrowsCode(60400017, "] , JsonException: "));
}

}  // namespace
}  // namespace duovex::framework
