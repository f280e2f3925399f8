/*
 * Pins the exact messages for refused ports and the default for an empty command line, then checks
 * that a loopback server throws when its port is already held.
 */
#include "tools/back_end/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/loopback_server.h"

namespace duovex::tools {
namespace {

int PortOf(const std::vector<std::string>& arguments) {
  return ParseBackEndOptions(arguments).port;
}

TEST(BackEndOptions, APortIsAWholeNumberFrom0To65535) {
  EXPECT_EQ(PortOf({}), 8642);
  EXPECT_EQ(PortOf({"--port", "0"}), 0);
  EXPECT_EQ(PortOf({"--country", "DE", "--port", "65535"}), 65535);

  // 65536 is one past the last port, 80x must fail although it starts with digits, and the eleven
  // nines do not fit a 32-bit int.
  for (const std::string port : {"99999", "65536", "-1", "abc", "80x", "", "99999999999"}) {
    EXPECT_THAT(
        [&] {
          PortOf({"--port", port});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
            "--port takes a whole number from 0 to 65535 (0 picks a free one), not \"" + port +
            "\"")));
  }
  // A name without its value makes the argument count odd, which yields the usage text and not the
  // port message.
  EXPECT_THAT([] { PortOf({"--port"}); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Usage: back_end")));
}

// Two back ends on one port would share its requests between them.
TEST(BackEndOptions, APortThatAnotherServerHoldsIsRefused) {
  // Lives to the end of the test, so the port is still held when the second server asks for it.
  const test::LoopbackServer holder;
  const std::string port = holder.Url().substr(holder.Url().rfind(':') + 1);
  EXPECT_THAT([&] { test::LoopbackServer second(std::stoi(port)); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                  "Cannot listen at 127.0.0.1:" + port + ": another program holds that port")));
}

}  // namespace
}  // namespace duovex::tools
