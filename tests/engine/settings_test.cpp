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

TEST_F(HostsTest, AreASchemeANameAndAPort) {
  for (const std::string host : {"", "http://127.0.0.1:8642", "https://cdn.example.com",
                                 "HTTPS://Example.com:443", "http://[::1]:8080", "a"}) {
    ASSERT_NO_THROW(MergeHost(host)) << host;
    EXPECT_EQ(settings.GetString("hosts.crm"), host);
  }
}

TEST_F(HostsTest, WithMoreTheStartIsRefusedAndNothingIsTaken) {
  settings.Set("hosts.crm", "http://kept");
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:8642/../../etc?x=1#frag", "hosts.crm has a path"},
      {"https://cdn.example.com/", "hosts.crm has a path"},
      {"https://cdn.example.com?x=1", "hosts.crm has a query"},
      {"https://cdn.example.com#frag", "hosts.crm has a fragment"},
      {"http://user:hunter2@cdn.example.com", "hosts.crm has a user"},
      {"http://user@cdn.example.com/v1", "hosts.crm has a user"},
      {"cdn.example.com/v1", "hosts.crm has a path"}};
  for (const auto& [host, reason] : cases) {
    EXPECT_THAT([&] { MergeHost(host); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(path.string()), HasSubstr(reason), Not(HasSubstr("hunter2")))))
        << host;
  }
  EXPECT_EQ(settings.GetString("hosts.crm"), "http://kept");
}

}  // namespace
}  // namespace duovex::engine
