/*
 * Writes numbers with three writers and reads each text with five readers, 150 combinations in
 * all, to show that what one part of the library writes another can take back unchanged. A number
 * travels as the only element of an array, and FirstOf takes it out again or says in words what
 * went wrong. Patch documents are checked separately, by parsing them and writing them out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fmt/format.h>

#include "base/json/json.h"
#include "base/json/json_coroutine.h"
#include "base/json/json_fragment.h"
#include "base/json/json_patch.h"
#include "base/json/json_reader.h"

namespace duovex::base::json {
namespace {

using Text = std::function<std::string(double)>;
using Reading = std::function<Value(const std::string&)>;

// The first element of a one-element array, as a double, or what went wrong.
std::string FirstOf(const Reading& read, const std::string& json) {
  // Failures come back as text, so one comparison covers a wrong value, a wrong shape and an
  // exception, and the message shows which it was. A whole number such as 1e15 that came back as
  // an integer is reported as no double. The format used gives the shortest text that identifies a
  // double, so equal texts mean equal numbers.
  try {
    const Value tree = read(json);
    const List* list = tree.As<List>();
    if (!list || list->size() != 1) return "read as " + Json::Serialize(tree);
    if (const double* number = (*list)[0].As<double>()) return fmt::format("{}", *number);
    return "not a double: " + Json::Serialize(tree);
  } catch (const std::exception& error) {
    return error.what();
  }
}

// Numbers whose 15 digits are exact, among them the forms with a signed exponent, and the largest,
// whose 15 digits would round past the range.
constexpr double kNumbers[] = {0.00002,
                               1e16,
                               1e-6,
                               0.3,
                               -1.5e300,
                               1.23456789012345e-7,
                               1e15,
                               -2.5,
                               1.7976931348623157e308,
                               -1.7976931348623155e308};

const std::pair<const char*, Text> kWriters[] = {
    {"tree", [](double number) { return Json::Serialize(List{number}); }},
    {"steps",
     [](double number) {
       std::string text;
       JsonCoroutine::Serialize(List{number}, text);
       return text;
     }},
    {"stream",
     [](double number) {
       JsonFragment json;
       json.ArrayBegin();
       json.Write(number);
       json.ArrayEnd();
       return json.ToString();
     }},
};

// The last two readers take a detour. One passes the text through the fragment's own check before
// it is parsed, the other carries it as the value of a patch operation.
const std::pair<const char*, Reading> kReaders[] = {
    {"tree", [](const std::string& json) { return Json::Deserialize(json); }},
    {"steps", [](const std::string& json) { return JsonCoroutine::Deserialize(json); }},
    {"pull", [](const std::string& json) { return JsonReader(json).ReadObject(); }},
    {"splice",
     [](const std::string& json) { return Json::Deserialize(JsonFragment(json).ToString()); }},
    {"patch",
     [](const std::string& json) {
       // For [0.3] the document becomes [{"op":"add","path":"/a","value":[0.3]}], and the value is
       // then written out and read on its own.
       const auto document =
           JsonPatchOperationUtil::Parse(R"([{"op":"add","path":"/a","value":)" + json + "}]");
       return JsonReader(document->at(0)->value->ToString()).ReadObject();
     }},
};

TEST(JsonRoundTrips, EveryReaderTakesTheNumbersThatEveryWriterWrites) {
  for (const double number : kNumbers) {
    for (const auto& [writer, write] : kWriters) {
      const std::string json = write(number);
      for (const auto& [reader, read] : kReaders) {
        // The message names the text and the pair at fault, since the loops go on after a failure.
        EXPECT_EQ(FirstOf(read, json), fmt::format("{}", number))
            << json << " written by " << writer << ", read by " << reader;
      }
    }
  }
}

TEST(JsonRoundTrips, PatchDocumentsReadBackAsTheyWereWritten) {
  // These texts already have the writer's own member order and number form, so they can be
  // compared character by character. A null path or source has to be written out as null and not
  // left away.
  for (const std::string document : {
           R"([{"op":"remove","path":null}])",
           R"([{"op":"copy","from":null,"path":"/a"}])",
           R"([{"op":"test","path":null,"value":null}])",
           R"([{"op":"add","path":"/a","value":[1E+16,-2E-05,1.5E-07]}])",
       }) {
    const std::string written =
        JsonPatchOperationUtil::ToJson(JsonPatchOperationUtil::Parse(document)).ToString();
    EXPECT_EQ(written, document);
  }
  // This operation is built in code with no path set. It has no given text to compare with, so its
  // first writing is parsed and written once more, and the two must agree.
  const JsonPatchOperation pathless{.kind = JsonPatchOperation::Kind::Move, .from = "/a"};
  const std::string written = pathless.ToJson().ToString();
  JsonReader reader(written);
  EXPECT_EQ(JsonPatchOperation::Parse(reader)->ToJson().ToString(), written);
}

}  // namespace
}  // namespace duovex::base::json
