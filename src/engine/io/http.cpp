#include "engine/io/http.h"

#include "engine/core/singleton.h"
#include "engine/engine_state.h"

namespace duovex::engine {

HttpRequestId Http::Send(HttpRequest request, Completion completion) {
  return State().http.Send(std::move(request), std::move(completion));
}

void Http::Abort(HttpRequestId id) {
  if (HasEngine()) State().http.Abort(id);
}

HttpRequestId Http::DownloadPicture(
    std::string url, std::function<void(std::optional<Bitmap>, const std::string&)> done) {
  return Send({.url = std::move(url), .largest_body = kLargestPicture},
              [done = std::move(done)](const HttpResponse& response) {
                if (!response.Ok()) return done(std::nullopt, response.error);
                auto picture = Bitmap::Decode(response.body);
                const std::string error = picture ? "" : "The reply is not a usable picture";
                done(std::move(picture), error);
              });
}

int Http::RequestsInFlight() { return State().http.InFlight(); }

HttpCall::HttpCall(HttpRequest request)
    : id_(Http::Send(std::move(request),
                     [this](const HttpResponse& reply) { response_ = reply; })) {}

HttpCall::~HttpCall() { Http::Abort(id_); }

Wait HttpCall::Finished() const {
  return Until([this] { return Done(); });
}

}  // namespace duovex::engine
