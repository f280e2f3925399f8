/*
 * Turns an event into a POST request and its response into one of two callbacks. in_flight_ holds
 * the request's id until the response arrives, and the destructor uses it to cancel. Only the
 * latest id is kept, so a caller must wait for one callback before sending again.
 */
#include "analytics/sdk/http_adapter.h"

#include <utility>

#include "analytics/sdk/event.h"
#include "analytics/sdk/ka_config.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {

HttpAdapter::~HttpAdapter() {
  // The response handler captures this, so it must not run once the adapter has gone.
  if (in_flight_) engine::Http::Abort(in_flight_);
}

void HttpAdapter::SendEvent(const KAConfig& config, const Event& event, Callback on_success,
                            Callback on_failure) {
  engine::HttpRequest request{.method = "POST",
                              .url = config.GetEventEndPoint(event),
                              // The body is JSON, but this is the type the server expects.
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                              .body = event.ToJson(),
                              // The answer is "ok".
                              .largest_body = 16 << 10};

  in_flight_ = engine::Http::Send(std::move(request), [this, on_success = std::move(on_success),
                                                       on_failure = std::move(on_failure)](
                                                          const engine::HttpResponse& response) {
    // Cleared before the callbacks, because one of them may send again and a later reset would
    // wipe out the new id.
    in_flight_ = 0;
    if (response.Ok() && response.body == "ok") return on_success();
    framework::Logger::Factory::Create("KelvraGames.Analytics.HttpAdapter")
        .Warn(
            "There was an error sending event, event will be buffered in local storage. "
            "Details: {0} Code: {1}",
            response.error, response.status);
    on_failure();
  });
}

}  // namespace duovex::analytics
