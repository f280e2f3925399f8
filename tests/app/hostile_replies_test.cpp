// A server that answers with more than it should, or with a shape that is costly to read, costs
// the player no frames and leaves nothing behind.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/http.h"
#include "online/rest_support.h"
#include "support/files.h"
#include "support/text.h"
#include "support/unicode.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

// The longest frame that the bench allows, in processor time, times the sanitizers' slowdown.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double kLongestFrame = 0.05 * 10;
#else
constexpr double kLongestFrame = 0.05;
#endif

// Runs the same start twice: once with replies of 4 MiB, which have to be refused, and once with
// replies sized by the limits themselves, which are read in full and so show the cost of the worst
// reply that is let in. The failure in the log is expected in the first case and must be absent in
// the second.
TEST(HostileReplies, NeitherFreezeTheGameNorAreKept) {
  const struct {
    const char* name;
    bool past_limits;
    std::size_t record_size;
    std::size_t register_size;
  } cases[] = {{"past the limits", true, 4 << 20, 4 << 20},
               {"within the limits", false, online::kSmallReply, online::kListReply}};
  for (const auto& [name, past_limits, record_size, register_size] : cases) {
    WebBackEnd back_end;
    const std::pair<const char*, std::size_t> hostile[] = {{"/location/ip", record_size},
                                                           {"/nxids/map", record_size},
                                                           {"/v2/register", register_size}};
    for (const auto& [path, size] : hostile)
      back_end.Http().On(path, {.body = HostileObject(size)});
    AppHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
    app.GiveConsent();
    app.App().Start();
    const LongestFrames longest = LongestFrame(app, [&] {
      // No request is in flight before the first one is sent either, so each hostile path must
      // have been asked for before an idle network counts as the end.
      for (const auto& [path, size] : hostile) {
        if (back_end.Http().Requests(path).empty()) return false;
      }
      return app.App().ServicesReady() && engine::Http::RequestsInFlight() == 0;
    });
    EXPECT_LT(longest.cpu, kLongestFrame) << name;
    EXPECT_EQ(app.Log().Contains("Failed Age Gate Location API"), past_limits) << name;
    // A refused reply is logged by its beginning and its length.
    for (const std::string& line : app.Log().Lines()) EXPECT_LT(line.size(), 2000u) << name;

    // Closing comes before the file is read, so that whatever the app writes on its way out is
    // checked as well.
    app.Close();
    const auto stored = support::ReadFile(app.DataFolder() / "preferences.json");
    // A missing file is read as the very text that is looked for, which makes the check fail
    // instead of passing on nothing.
    EXPECT_EQ(stored.value_or("kkkk0000").find("kkkk0000"), std::string::npos) << name;
    EXPECT_EQ(stored.value_or("").find("sttg/abservice/abconfig"), std::string::npos) << name;
  }
}

// Serves three kinds of unreadable reply on three paths and then checks every line of the log,
// since an error message may quote the reply that caused it.
TEST(HostileReplies, FeedNoLogLineOverItsLengthAndNoRawControlByte) {
  WebBackEnd back_end;
  const std::pair<const char*, std::size_t> paths[] = {{"/location/ip", online::kSmallReply},
                                                       {"/v2/test/sample", online::kSmallReply},
                                                       {"/Duovex-cfg.json", 256 << 10}};
  // The C1 CSI and a line separator, then a byte that is no UTF-8, where the parser stops and
  // quotes what it read.
  const std::string malformed = "{\"a\":\"\u009B2J\u2028\xFF\"}";
  for (const std::string_view kind : {"one number", "control bytes", "malformed UTF-8"}) {
    for (const auto& [path, size] : paths) {
      // The number is one byte shorter than the path's size. The control bytes need the explicit
      // length of 15, because the literal holds a zero byte after its first six characters and
      // would otherwise end there.
      back_end.Http().On(path, {.body = kind == "one number" ? std::string(size - 1, '7')
                                        : kind == "malformed UTF-8"
                                            ? malformed
                                            : std::string("{\"a\":\"\0\x07\x1b[2J\r\n\x7f", 15) +
                                                  std::string(size / 2, '\x01')});
    }
    AppHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
    app.GiveConsent();
    app.App().Start();
    app.SettleNetwork();
    // Without a request on each path the log would hold nothing of the replies, and the checks
    // below would prove nothing.
    for (const auto& [path, size] : paths)
      EXPECT_FALSE(back_end.Http().Requests(path).empty()) << path;
    for (const std::string& line : app.Log().Lines()) {
      EXPECT_LE(line.size(), support::kLongestLogLine) << kind;
      // The cast matters where char is signed: bytes from 0x80 up would be negative there, and
      // every non-ASCII character would count as a control byte. Tabs are allowed.
      EXPECT_FALSE(std::ranges::any_of(
          line,
          [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }))
          << kind << ": " << line.substr(0, 200);
      // A line that was cut in the middle of a character would be changed by the conversion and so
      // fail here.
      EXPECT_EQ(support::ToValidUtf8(line), line) << kind << ": " << line.substr(0, 200);
      // Both characters take several bytes in UTF-8, none of them below 0x20, so the check of
      // single bytes cannot see them.
      for (const std::string_view acted_on : {"\u009B", "\u2028"})
        EXPECT_FALSE(support::Contains(line, acted_on)) << kind << ": " << line.substr(0, 200);
    }
  }
}

// Each reply is within the largest one as read, but costs the preferences file more as written.
TEST(HostileReplies, LeaveTheRemoteConfigurationsCacheWithinItsBoundOnDisk) {
  // Joins the members with commas and closes the object after the last one, so count has to be at
  // least 1: a count of 2 gives {m0,m1}.
  const auto members = [](int count, const std::function<std::string(int)>& member) {
    std::string body = "{";
    for (int i = 0; i < count; ++i) body += member(i) + (i + 1 < count ? "," : "}");
    return body;
  };
  // Each escape takes six characters in the reply and stands for one byte once parsed, so these 40
  // make 240 characters.
  std::string control_bytes;
  for (int i = 0; i < 40; ++i) control_bytes += "\\u0001";
  const struct {
    const char* name;
    std::function<std::string(int start)> reply;
  } cases[] = {
      {"new values of control bytes at each start",
       [&](int start) {
         // The start is part of each key, so the second reply shares no key with the first, and a
         // cache that only ever added would grow with every start.
         return members(200, [&](int i) {
           return fmt::format(R"("s{}k{}":"{}")", start, i,
                              control_bytes + control_bytes + control_bytes + control_bytes);
         });
       }},
      {"new keys of control bytes at each start",
       [&](int start) {
         return members(
             600, [&](int i) { return fmt::format(R"("{}s{}k{}":"")", control_bytes, start, i); });
       }},
      {"one reply of tiny keys",
       [&](int) { return members(21'000, [](int i) { return fmt::format(R"("k{}":"")", i); }); }},
  };
  for (const auto& [name, reply] : cases) {
    WebBackEnd back_end({.remote_config = "{}"});
    AppHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
    const auto preferences = app.DataFolder() / "preferences.json";
    std::uintmax_t bare = 0;
    // Round -1 gets the empty configuration and measures the file without a cache. The two rounds
    // after it share one allowance of 256 KiB above that size; it is not granted anew at each
    // start.
    for (int start = -1; start < 2; ++start) {
      if (start >= 0) {
        back_end.Http().On("/Duovex-cfg.json", {.body = reply(start)});
        app.Launch();
      }
      app.Start();
      app.SettleNetwork();
      app.Close();
      if (start < 0) bare = std::filesystem::file_size(preferences);
      EXPECT_LE(std::filesystem::file_size(preferences), bare + (256 << 10))
          << name << ", start " << start;
    }
    EXPECT_EQ(back_end.Http().Requests("/Duovex-cfg.json").size(), 3u) << name;
    // The bound must not be kept by dropping the newest reply: a key from the last start has to be
    // in the file. The tiny keys carry no start number, hence the other name.
    const std::string latest = name == std::string_view("one reply of tiny keys") ? "k0" : "s1k0";
    EXPECT_TRUE(support::Contains(support::ReadFile(preferences).value_or(""), latest)) << name;
  }
}

}  // namespace
}  // namespace duovex::test
