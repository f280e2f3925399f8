#pragma once

#include "engine/io/http.h"

namespace duovex::ads::engine {

// Tells the two ways in which a web request fails. No response is no failure.
// What an ad's offer image may be: no larger than is worth showing on a phone.
inline constexpr duovex::engine::PictureLimits kOfferImageLimits{.largest_side = 2048};

class EngineWebRequestHelper {
 public:
  EngineWebRequestHelper() = delete;

  static bool IsConnectionError(const duovex::engine::HttpResponse* response) {
    return response && response->network_error;
  }
  static bool IsProtocolError(const duovex::engine::HttpResponse* response) {
    return response && !response->network_error && !response->Ok();
  }
};

}  // namespace duovex::ads::engine
