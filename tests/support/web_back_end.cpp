/*
 * Plays the game's web services on one loopback server. The constructor ties path prefixes to
 * handlers through Route, which turns an exception into a 400 and shows each exchange to
 * on_exchange before the reply goes out. Many replies are fixed or come from the options; the
 * consent handlers also keep a record for each user, which a deletion can remove. The first
 * deletion ends the holding of analytics uploads as well. The handlers take no lock of their own
 * for this state and rely on the server running them one at a time.
 */
#include "tests/support/web_back_end.h"

#include <ctime>
#include <exception>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/graphics/bitmap.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/util/extensions.h"
#include "tests/support/consent_server.h"

namespace duovex::test {
namespace {

using Json = support::JsonValue;

// From a range reserved for documentation, so it belongs to no real host.
constexpr char kAddress[] = "203.0.113.9";
constexpr char kCity[] = "Loopback";

Reply Ok(const Json& body) { return {.body = support::DumpJson(body)}; }

Reply Refusal(int status, const std::string& reason) {
  return {status, support::DumpJson({{"errorCode", status}, {"errorMessage", reason}})};
}

// The signature covers `before`, the time, and `after`; each part ends with a hyphen.
Reply Signed(Json body, const std::string& after, const std::string& before = "") {
  // Read once, so that the time in the body and the time under the signature are the same.
  const std::time_t now = std::time(nullptr);
  body["status"] = "ok";
  body["responseTimestamp"] = now;
  // For /get-text with language en and key hi, `before` is "en-hi-hi-" and `after` is empty, so
  // the signed text is "en-hi-hi-", the time and a hyphen.
  body["header"] = ConsentServer::Sign(fmt::format("{}{}-{}", before, now, after));
  return Ok(body);
}

Reply AnswerSanctions(const RecordedRequest& request) {
  // The signature is over the msg parameter alone and is compared in the URL form of Base64. A
  // missing parameter makes at() throw, which Route answers with a 400.
  const std::string signature = framework::StringExtensions::Base64ToUrl(
      framework::CryptoExtensions::ToHMACSHA1(request.query.at("msg"), ConsentServer::kSecret));
  if (request.query.at("sig") != signature) return Refusal(403, "Wrong signature");
  return Ok({{"success", true}, {"action", ""}});
}

Reply AnswerIdMapping(const RecordedRequest& request) {
  const Json asked = Json::parse(request.body);
  Json mapping = Json::object();
  for (const std::string user : asked.at("userIds"))
    mapping[user] = {{"50", user}, {"18", "nxid-" + user}};
  return Ok(mapping);
}

Reply AnswerGraph(const RecordedRequest& request) {
  const Json me = {{"id", "1"}, {"name", "Player"}};
  const Json pal = {{"id", "2"}, {"name", "Friend"}};
  const auto list = [](const Json& entry) { return Ok({{"data", Json::array({entry})}}); };
  const std::string& path = request.path;
  if (path == "/me") return Ok(me);
  if (path == "/me/friends") return list(pal);
  if (path == "/me/permissions")
    return list({{"permission", "public_profile"}, {"status", "granted"}});
  // Just the end of the path is compared, so /me/scores and /42/scores are answered alike. A POST
  // stores nothing: a later GET still gives the fixed score.
  if (path.ends_with("/scores")) {
    return request.method == "POST" ? Ok({{"success", true}})
                                    : list({{"score", 1000}, {"user", pal}});
  }
  if (path.ends_with("/picture")) return {200, engine::Bitmap(200, 200).EncodePng(), "image/png"};
  return Refusal(404, "No such service");
}

// Analytics and the time share the root, and Graph paths may begin with any id.
Reply AnswerTheRest(const RecordedRequest& request) {
  if (request.path != "/" && request.path != "/id-mapping") return AnswerGraph(request);
  // A GET of the root asks for the time: the body holds the status, the time and a signature over
  // the time and its hyphen.
  if (request.method == "GET") return Signed(Json::object(), "");
  if (!support::ParseJson(request.body)) return Refusal(400, "The event is not JSON");
  return {200, "ok", "text/plain"};
}

}  // namespace

WebBackEnd::WebBackEnd(BackEndOptions options)
    : options_(std::move(options)), deletions_(options_.deletions), http_(options_.port) {
  // The prefixes overlap: / begins every path, and /v2/ also begins /v2/register. The routes count
  // on the more specific one being picked.
  Route("/", [this](const auto& request) { return AnswerAnalytics(request); });
  Route("/v2/", [this](const auto& request) { return AnswerConsent(request); });
  Route("/Duovex-cfg.json", [this](auto&) { return Reply{.body = options_.remote_config}; });
  Route("/risk/riskservice/riskservice", AnswerSanctions);
  Route("/nxids/map", AnswerIdMapping);
  ServeLocation();
  ServeExperiments();
  // Without pictures no route is made, and such paths fall to the one for /.
  if (!options_.pictures.empty()) {
    Route("/pictures/",
          [this](auto&) { return Reply{.body = options_.pictures, .content_type = "image/png"}; });
  }
}

std::map<std::string, std::string> WebBackEnd::SettingsFor(const std::string& url) {
  std::map<std::string, std::string> settings;
  // One server plays all the hosts, so they share a url. Services whose messages are signed need a
  // secret too: risk, for one, gets both hosts.risk and secrets.risk.
  for (const std::string host : {"abTest", "analytics", "consent", "content", "crm", "graph",
                                 "instruments", "parentApi", "risk", "time"})
    settings["hosts." + host] = url;
  for (const std::string secret : {"consent", "crm", "instruments", "risk"})
    settings["secrets." + secret] = ConsentServer::kSecret;
  return settings;
}

void WebBackEnd::Route(std::string prefix, LoopbackServer::Handler handler) {
  http_.On(std::move(prefix), [this, handler = std::move(handler)](const RecordedRequest& request) {
    Reply reply;
    try {
      // Handlers read fields with at() and parse bodies without checks of their own, and leave it
      // to this catch to make a reply of what they throw.
      reply = handler(request);
    } catch (const std::exception& error) {
      reply = Refusal(400, error.what());
    }
    if (options_.on_exchange) options_.on_exchange(request, reply);
    return reply;
  });
}

void WebBackEnd::ServeLocation() {
  Route("/ip", [](auto&) {
    return Signed({{"ipAddress", kAddress}}, fmt::format("{}-", kAddress));
  });
  Route("/ipAndLocation", [this](auto&) {
    // With the default options the signed text is the time, the address, US, Loopback and CA, each
    // with a hyphen after it. The order is part of the signature.
    return Signed({{"ipAddress", kAddress},
                   {"country", options_.country},
                   {"city", kCity},
                   {"location", options_.region}},
                  fmt::format("{}-{}-{}-{}-", kAddress, options_.country, kCity, options_.region));
  });
  Route("/location/ip", [this](auto&) {
    return Ok({{"ip", kAddress},
               {"countryCode", options_.country},
               {"region", options_.region},
               {"city", kCity}});
  });
}

void WebBackEnd::ServeExperiments() {
  Route("/v2/register", [](auto&) {
    return Ok({{"testKey", "sample"},
               {"variantKey", "control"},
               {"variantData", Json::object()},
               {"testInstanceStatus", "ACCEPTED"}});
  });
  Route("/v2/test/sample", [](auto&) { return Ok({{"testStatus", "PUBLISHED"}}); });
  Route("/v2/test/sample/notify-status", [](const auto& request) {
    // The status that was sent is echoed, and nothing is kept of it.
    return Ok({{"testKey", "sample"},
               {"testInstanceStatus", Json::parse(request.body).at("testInstanceStatus")}});
  });
  Route("/optimize/v3/assignments", [](auto&) { return Ok({{"data", Json::array()}}); });
  // The CRM signs the number of entries.
  Route("/v1/user-attributes", [](auto&) { return Signed({{"data", {{"tier", "free"}}}}, "1-"); });
  Route("/v1/user-segmentation/segments", [](auto&) {
    return Signed({{"userSegments", Json::array({"everyone"})}}, "1-");
  });
}

Reply WebBackEnd::AnswerConsent(const RecordedRequest& received) {
  const Json request = Json::parse(received.body);
  if (!ConsentServer::IsSigned(request)) return Refusal(403, "Wrong signature");
  // Drops "/v2" and keeps the slash, so /v2/accept becomes /accept.
  const std::string path = received.path.substr(3);
  // Needed on every consent path, even where it goes unused: without it the request ends in a 400.
  const std::string language = request.at("language");

  if (path == "/legal/amended") return Ok(ConsentServer::LegalVersionReply(options_.legal_version));
  // The braces are the empty languageText as it stands in JSON. They reach the formatter as an
  // argument, not as a pattern, and so are signed literally.
  if (path == "/get-language-content")
    return Signed({{"language", language}, {"languageText", Json::object()}}, "", "{}-");
  if (path == "/get-text") {
    const std::string key = request.at("textKey");
    return Signed({{"language", language}, {"textKey", key}, {"textValue", key}}, "",
                  fmt::format("{0}-{1}-{1}-", language, key));
  }
  const bool verifying = path == "/personal-data/verify-email";
  // Checked before the record is touched, so a wrong code changes nothing.
  if (verifying && request.at("emailVerificationCode") != kEmailCode)
    return Refusal(400, "Wrong code");

  const std::string user = request.at("userId");
  // Has to come before the merge below, which would write the deletion request into the record
  // even if the deletion is then refused.
  if (path == "/personal-data/delete") return AnswerDeletion(request);
  Json& record = players_[user];
  for (const auto& [name, value] : request.items()) {
    // A null leaves the stored value as it was, so a request can carry just the fields that it
    // changes.
    if (!value.is_null()) record[name] = value;
  }
  if (verifying || path == "/personal-data/show") record["emailIsVerified"] = verifying;
  if (path == "/accept")
    record["policyAcceptedTime"] = fmt::format("{:%FT%T}.000Z", fmt::gmtime(std::time(nullptr)));
  return Ok(ConsentServer::RecordReply(record));
}

Reply WebBackEnd::AnswerAnalytics(const RecordedRequest& request) {
  Reply reply = AnswerTheRest(request);
  const bool upload =
      request.method == "POST" && (request.path == "/" || request.path == "/id-mapping");
  // The upload has been handled by now and only its answer is held back. Once a deletion has come,
  // later uploads are answered at once.
  reply.hang = upload && options_.uploads == Uploads::HoldUntilDeletion && !deletion_came_;
  return reply;
}

Reply WebBackEnd::AnswerDeletion(const Json& request) {
  // The exchange lets only the first deletion start the thread. This stands above the checks
  // below, so a deletion that is refused or held ends the holding too.
  if (options_.uploads == Uploads::HoldUntilDeletion && !std::exchange(deletion_came_, true))
    release_uploads_ = std::jthread([this] { http_.ReleaseHanging(); });
  const std::string user = request.at("userId");
  if (deleted_.contains(user)) return Refusal(410, "No such player");
  // Read once, as SetDeletions may change it from another thread between the comparisons.
  const Deletions how = deletions_;
  if (how == Deletions::Refuse) return Refusal(403, "Not now");
  // Taken in, as the bench tells from a deletion, but never answered.
  if (how == Deletions::Hang) return {.status = 202, .hang = true};
  if (how == Deletions::Redirect) {
    // A 307 asks the client to repeat the same method and body at the new place.
    return {.status = 307,
            .headers = {{"Location", options_.elsewhere + "/v2/personal-data/delete"}}};
  }
  // A copy, so that the answer can still show the record, with the request's fields laid over it,
  // after the player is erased.
  Json record = players_[user];
  record.update(request);
  players_.erase(user);
  deleted_.insert(user);
  Reply reply = Ok(ConsentServer::RecordReply(record));
  reply.hang = how == Deletions::DeleteAndHang;
  // The player is already gone, so a client that tries again after this 503 gets the 410 above.
  if (how == Deletions::DeleteAndFail) return Refusal(503, "Try again later");
  return reply;
}

}  // namespace duovex::test
