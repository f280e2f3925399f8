#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/json.h"
#include "tests/support/loopback_server.h"

namespace duovex::test {

struct BackEndOptions {
  // 0 picks a free one.
  int port = 0;
  // Where every player's address is said to be.
  std::string country = "US";
  std::string region = "CA";
  // When the terms last changed, in Unix seconds; empty for never.
  std::string legal_version;
  std::string remote_config = R"({"welcomeMessage":"Hello from the back end!"})";
  // Hears of each exchange, on the server's threads, one at a time.
  std::function<void(const RecordedRequest&, const Reply&)> on_exchange;
};

// Every web service that the game can talk to, on one loopback port. It checks the signatures of
// consent and sanctions requests and signs its replies, all with ConsentServer::kSecret.
class WebBackEnd {
 public:
  // Stands for the code that a real server would send by e-mail.
  static constexpr char kEmailCode[] = "123456";

  explicit WebBackEnd(BackEndOptions options = {});

  // The settings that point every host at `url`, with the secrets that this back end expects.
  static std::map<std::string, std::string> SettingsFor(const std::string& url);

  LoopbackServer& Http() { return http_; }

 private:
  void Route(std::string prefix, LoopbackServer::Handler handler);
  void ServeLocation();
  void ServeExperiments();
  Reply AnswerConsent(const RecordedRequest& received);

  const BackEndOptions options_;
  // The consent records, by user id.
  std::map<std::string, support::JsonValue> players_;
  // Last, so that it stops before what its handlers use is gone.
  LoopbackServer http_;
};

}  // namespace duovex::test
