// Answers every web service of the game on the loopback interface, and prints each request.
#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "support/files.h"
#include "tests/support/web_back_end.h"

namespace {

using namespace duovex;

constexpr int kSamplePort = 8642;
constexpr char kUsage[] =
    "Usage: back_end [--port N] [--country XX] [--region XX] [--legal-version SECONDS] "
    "[--remote-config FILE]";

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

std::string Read(const std::string& path) {
  if (auto text = support::ReadFile(path)) return *text;
  throw std::runtime_error("Cannot read " + path);
}

test::BackEndOptions ParseOptions(int argc, char** argv) {
  test::BackEndOptions options{.port = kSamplePort, .on_exchange = PrintExchange};
  if (argc % 2 == 0) throw std::runtime_error(kUsage);
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--port") {
      options.port = std::stoi(value);
    } else if (name == "--country") {
      options.country = value;
    } else if (name == "--region") {
      options.region = value;
    } else if (name == "--legal-version") {
      options.legal_version = value;
    } else if (name == "--remote-config") {
      options.remote_config = Read(value);
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  test::WebBackEnd back_end(ParseOptions(argc, argv));
  Print(fmt::format("Listening at {} (the e-mail code is {})", back_end.Http().Url(),
                    back_end.kEmailCode));
  int received = 0;
  sigwait(&stop, &received);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
