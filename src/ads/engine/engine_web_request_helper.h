#pragma once

#include "engine/io/http.h"

namespace duovex::ads::engine {

// Tells the two ways in which a web request fails. No response is no failure.
// What an ad's offer image may be, and the size that it is kept at most: a picture beside an ad
// needs no more.
inline constexpr duovex::engine::PictureLimits kOfferImageLimits{
    .largest_side = 2048, .fit_width = 1024, .fit_height = 1024};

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
