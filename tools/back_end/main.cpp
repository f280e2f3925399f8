// Answers every web service of the game on the loopback interface, and prints each request.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "tests/support/web_back_end.h"
#include "tools/back_end/options.h"

namespace {

using namespace duovex;

void Print(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

void PrintExchange(const test::RecordedRequest& request, const test::Reply& reply) {
  // A Graph request carries the player's access token, in its query or its form.
  const auto shown = [](const std::string& text) {
    return text.substr(0, text.find("access_token"));
  };
  Print(fmt::format("{} {} {} {}", reply.status, request.method, shown(request.target),
                    shown(request.body)));
}

}  // namespace

int main(int argc, char** argv) try {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto options = tools::ParseBackEndOptions(arguments);
  options.on_exchange = PrintExchange;
  test::WebBackEnd back_end(std::move(options));
  Print(fmt::format("Listening at {} (the e-mail code is {})", back_end.Http().Url(),
                    back_end.kEmailCode));
  int received = 0;
  sigwait(&stop, &received);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
