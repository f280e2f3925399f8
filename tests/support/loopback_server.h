#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duovex::test {

struct RecordedRequest {
  std::string method;
  // Decoded, without the query.
  std::string path;
  // As sent, with the query.
  std::string target;
  std::map<std::string, std::string> query;
  // Names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::map<std::string, std::string> headers;
  // Holds the reply back until ReleaseHanging or the server's end.
  bool hang = false;
  // Sent in chunks, without announcing its length.
  bool chunked = false;
};

// A real HTTP server on 127.0.0.1 that records its requests. Handlers run on the server's threads,
// one at a time. A path without a handler answers 404.
class LoopbackServer {
 public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  // Port 0 picks a free one. A secure server speaks https only, with Certificate().
  explicit LoopbackServer(int port = 0, bool secure = false);
  ~LoopbackServer();

  // The self-signed certificate of every secure server, for 127.0.0.1, in PEM.
  static const std::string& Certificate();

  // "http://127.0.0.1:<port>", or https for a secure server.
  std::string Url() const;
  // An address at which connections are refused.
  static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

  // Serves every path that begins with `prefix`. The longest prefix wins.
  void On(std::string prefix, Handler handler);
  void On(std::string prefix, Reply reply);
  void ReleaseHanging();

  std::vector<RecordedRequest> Requests(std::string_view prefix = "") const;
  void ClearRequests();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace duovex::test
