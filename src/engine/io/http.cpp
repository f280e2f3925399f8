/*
 * Passes requests on to the transport in the engine's state and adds the decoding of pictures. A
 * picture goes through two stages under one request id: the transfer first, then an entry in
 * Decodes() while the offstage work runs. Abort and RequestsInFlight therefore look at both.
 */
#include "engine/io/http.h"

#include <map>
#include <string>
#include <utility>

#include "engine/core/offstage.h"
#include "engine/core/singleton.h"
#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

// The downloaded pictures that are being decoded, by their request.
struct PictureDecodes {
  std::map<HttpRequestId, Offstage::Id> by_request;
};

std::map<HttpRequestId, Offstage::Id>& Decodes() { return Singleton<PictureDecodes>().by_request; }

}  // namespace

HttpRequestId Http::Send(HttpRequest request, Completion completion) {
  return State().http.Send(std::move(request), std::move(completion));
}

void Http::Abort(HttpRequestId id) {
  if (!HasEngine()) return;
  State().http.Abort(id);
  // Once a picture's reply is delivered, the transport no longer holds its id, and only this entry
  // can stop the decoding.
  if (const auto decode = Decodes().find(id); decode != Decodes().end()) {
    Offstage::Cancel(decode->second);
    Decodes().erase(decode);
  }
}

HttpRequestId Http::DownloadPicture(
    std::string url, PictureLimits limits,
    std::function<void(std::optional<Bitmap>, const std::string&)> done) {
  // The completion needs the id that Send has yet to return, so both share this cell. It is filled
  // in time because even a refused request completes in a later frame.
  const auto id = std::make_shared<HttpRequestId>();
  const auto decode = [id, limits, done = std::move(done)](HttpResponse response) {
    if (!response.Ok()) return done(std::nullopt, response.error);
    // The body goes along, and is freed offstage with the work.
    Decodes()[*id] = Offstage::Run<PictureRead>(
        [body = std::move(response.body), limits](const std::stop_token& stop) {
          return ReadPicture(body, limits, stop);
        },
        [id, done](PictureRead read) {
          Decodes().erase(*id);
          if (!read.error.empty()) return done(std::nullopt, kNotAPicture + read.error);
          done(std::move(read.picture), "");
        });
  };
  *id = Send({.url = std::move(url), .timeout = kPictureTimeLimit, .largest_body = kLargestPicture},
             decode);
  return *id;
}

void Http::HoldAllBut(std::string only_url) { State().http.HoldAllBut(std::move(only_url)); }

void Http::EndHold() {
  if (HasEngine()) State().http.EndHold();
}

int Http::RequestsInFlight() {
  return State().http.InFlight() + static_cast<int>(Decodes().size());
}

// The completion writes through `this`, so the object must stay where it is. `response_` is
// declared before `id_`, so it exists before Send runs.
HttpCall::HttpCall(HttpRequest request)
    : id_(Http::Send(std::move(request),
                     [this](HttpResponse reply) { response_ = std::move(reply); })) {}

HttpCall::~HttpCall() { Http::Abort(id_); }

Wait HttpCall::Finished() const {
  return Until([this] { return Done(); });
}

}  // namespace duovex::engine
