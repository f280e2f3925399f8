/*
 * Plays a consent service for tests, with signatures checked on the way in and made on the way
 * out. Serve installs a handler for a path, and Hang and Fail give a path another answer. Both
 * directions are signed by the same code, over the same fields. What was received is read back
 * from the loopback server.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/crypto/crypto_extensions.h"
#include "support/json.h"
#include "tests/support/loopback_server.h"

namespace duovex::test {

// A consent server on the loopback interface. It turns down a request that is not properly signed
// and answers every other with the player's signed record. Paths are given without "/v2".
class ConsentServer {
 public:
  using Json = support::JsonValue;

  static constexpr char kSecret[] = "s3cret";

  ConsentServer() {
    Serve("");
    SetLegalVersion("");
  }

  static std::string Sign(const std::string& text) {
    return framework::EncodeBase64(framework::CryptoExtensions::ToMD5(text + kSecret));
  }

  static bool IsSigned(const Json& request) {
    return request.at("header") == SignatureOf(request, request.at("requestTimestamp"));
  }
  static Json RecordReply(const Json& record) {
    return {{"responseTimestamp", 7},
            {"header", SignatureOf(record, 7)},
            {"status", "ok"},
            {"userdata", record}};
  }
  static Json LegalVersionReply(const std::string& version) {
    return {{"status", "ok"}, {"version", version}, {"header", Sign(version + "-")}};
  }

  // `extra` joins the record. A reply that hangs waits for http.ReleaseHanging().
  void Serve(const std::string& path, Json extra = Json::object(), bool hang = false) {
    http.On("/v2" + path, [=](const RecordedRequest& received) {
      Json record = Json::parse(received.body);
      if (!IsSigned(record)) return Reply{403};
      // Joined only after the check, since a changed field would no longer match the request's
      // signature. The reply is signed over the joined record.
      record.update(extra);
      return Reply{.body = RecordReply(record).dump(), .hang = hang};
    });
  }
  void Hang(const std::string& path) { Serve(path, Json::object(), true); }
  void Fail(const std::string& path, int status = 500) { http.On("/v2" + path, Reply{status}); }
  void SetLegalVersion(const std::string& version) {
    http.On("/v2/legal/amended", Reply{.body = LegalVersionReply(version).dump()});
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    // Drops the "/v2", so "/v2/legal/amended" is given as "/legal/amended".
    for (const auto& request : http.Requests("/v2")) paths.push_back(request.path.substr(3));
    return paths;
  }
  std::size_t Count(const std::string& path) const { return http.Requests("/v2" + path).size(); }
  Json Last(const std::string& path) const {
    // Ask only once a request for the path has come: at a count of 0 the index wraps round to the
    // largest size_t.
    return Json::parse(http.Requests("/v2" + path).at(Count(path) - 1).body);
  }

  LoopbackServer http;

 private:
  // Joins six fields and the timestamp in a fixed order, each followed by a dash, before Sign adds
  // the secret. A timestamp of 7 goes in as "7-", between the platform and the SDK version.
  static std::string SignatureOf(const Json& fields, const Json& timestamp) {
    const auto text = [&](const char* key) { return fields.at(key).get<std::string>() + "-"; };
    return Sign(text("appId") + text("appVersion") + text("language") + text("platform") +
                timestamp.dump() + "-" + text("sdkVersion") + text("userId"));
  }
};

}  // namespace duovex::test
