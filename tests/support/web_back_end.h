#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "support/json.h"
#include "tests/support/loopback_server.h"

namespace duovex::test {

// What the back end does with a deletion of a player's data: answers it; turns it down with a 403
// and keeps the player; holds it unanswered without deleting; deletes and holds the answer;
// deletes and answers 503; or sends it on with a 307 to `elsewhere`, deleting nothing. A player it
// has deleted it no longer knows, and says so with a 410 whatever the choice.
enum class Deletions { Answer, Refuse, Hang, DeleteAndHang, DeleteAndFail, Redirect };

// What the back end does with an analytics upload: answers it, or takes it in and holds the answer
// until the first deletion of a player's data has come, and answers once that has been answered.
enum class Uploads { Answer, HoldUntilDeletion };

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
  Deletions deletions = Deletions::Answer;
  // Where Deletions::Redirect sends a deletion: scheme, host and port.
  std::string elsewhere;
  Uploads uploads = Uploads::Answer;
  // Unless empty, the PNG that every path under /pictures/ answers with.
  std::string pictures;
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
  // From the next deletion on. A held answer waits for Http().ReleaseHanging().
  void SetDeletions(Deletions deletions) { deletions_ = deletions; }

 private:
  void Route(std::string prefix, LoopbackServer::Handler handler);
  void ServeLocation();
  void ServeExperiments();
  Reply AnswerConsent(const RecordedRequest& received);
  Reply AnswerDeletion(const support::JsonValue& request);
  Reply AnswerAnalytics(const RecordedRequest& request);

  const BackEndOptions options_;
  std::atomic<Deletions> deletions_;
  // The consent records, by user id.
  std::map<std::string, support::JsonValue> players_;
  // Whom it has deleted, and so no longer knows.
  std::set<std::string> deleted_;
  // Whether a deletion has come, which ends Uploads::HoldUntilDeletion.
  bool deletion_came_ = false;
  // Last, so that it stops before what its handlers use is gone.
  LoopbackServer http_;
  // Lets the held uploads go once the first deletion's handler has returned, as the server's lock
  // is held while a handler runs. Joined before the server stops.
  std::jthread release_uploads_;
};

}  // namespace duovex::test
