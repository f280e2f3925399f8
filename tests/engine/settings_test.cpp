#include "engine/core/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/files.h"
#include "support/json.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct HostsTest : testing::Test {
  // Merges a file that sets hosts.crm to `host`.
  void MergeHost(const std::string& host) {
    ASSERT_FALSE(support::WriteFileAtomically(
        path, support::DumpJson(support::JsonValue{{"hosts", {{"crm", host}}}})));
    settings.Merge(path);
  }

  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "settings.json";
  Settings settings;
};

TEST_F(HostsTest, AreHttpOrHttpsANameOrAnAddressAndAPort) {
  for (const std::string host :
       {"", "http://127.0.0.1:8642", "https://cdn.example.com", "HTTPS://Example.com:443",
        "http://[::1]:8080", "http://[2001:db8::1]", "http://localhost", "http://a-b.c0:1",
        "https://x.example.com:65535"}) {
    ASSERT_NO_THROW(MergeHost(host)) << host;
    EXPECT_EQ(settings.GetString("hosts.crm"), host);
  }
}

// As an address is often typed; the services' own paths then follow a single slash.
TEST_F(HostsTest, ALoneClosingSlashIsTakenAsNoPath) {
  for (const auto& [typed, kept] :
       {std::pair{"http://127.0.0.1/", "http://127.0.0.1"},
        {"https://cdn.example.com:8443/", "https://cdn.example.com:8443"},
        {"http://[::1]/", "http://[::1]"}}) {
    ASSERT_NO_THROW(MergeHost(typed)) << typed;
    EXPECT_EQ(settings.GetString("hosts.crm"), kept);
  }
}

TEST_F(HostsTest, WithMoreOrLessTheStartIsRefusedAndNothingIsTaken) {
  settings.Set("hosts.crm", "http://kept");
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:8642/../../etc?x=1#frag", "has a path"},
      {"https://cdn.example.com//", "has a path"},
      {"https://cdn.example.com/v1/", "has a path"},
      {"cdn.example.com/", "is not http or https"},
      {"https://cdn.example.com?x=1", "has a query"},
      {"https://cdn.example.com#frag", "has a fragment"},
      {"http://user:hunter2@cdn.example.com", "has a user"},
      {"http://user@cdn.example.com/v1", "has a user"},
      {"cdn.example.com/v1", "has a path"},
      {"cdn.example.com", "is not http or https"},
      {"ftp://cdn.example.com", "is not http or https"},
      {"dict://127.0.0.1:11211", "is not http or https"},
      {"gopher://127.0.0.1:70", "is not http or https"},
      {" http://cdn.example.com", "has spaces or control characters"},
      {"http://cdn.example.com\n", "has spaces or control characters"},
      {"http://127.0.0.1:0", "has a port that is not 1 to 65535"},
      {"http://127.0.0.1:65536", "has a port that is not 1 to 65535"},
      {"http://127.0.0.1:+80", "has a port that is not 1 to 65535"},
      {"http://127.0.0.1:", "has a port that is not 1 to 65535"},
      {"http://127.0.0.1:80 ", "has spaces or control characters"},
      {"http://127.0.0.1:80\x7F", "has spaces or control characters"},
      {"http://[::1", "has an unclosed ["},
      {"http://[::1]x", "has more after its IPv6 address"},
      {"http://[::g]", "has an IPv6 address that is not one"},
      {"http://127.1", "has an IP address that is not one"},
      {"http://256.0.0.1", "has an IP address that is not one"},
      {"http://localhost.", "has a name that ends in a dot"},
      {"http://", "has no name"},
      {"http://:80", "has no name"},
      {"http://cdn example.com", "has spaces or control characters"},
      {"http://cdn\texample.com", "has spaces or control characters"},
      {"http://cdn\x01.example.com", "has spaces or control characters"},
      {"http://-cdn.example.com", "has a name that is not one"},
      {"http://cdn..example.com", "has a name that is not one"}};
  for (const auto& [host, reason] : cases) {
    EXPECT_THAT(
        [&] { MergeHost(host); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(
            HasSubstr(path.string()), HasSubstr("hosts.crm " + reason), Not(HasSubstr("hunter2")))))
        << host;
  }
  EXPECT_EQ(settings.GetString("hosts.crm"), "http://kept");
}

}  // namespace
}  // namespace duovex::engine
