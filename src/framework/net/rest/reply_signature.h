#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/net/rest/rest_base_response.h"

namespace duovex::framework {

// The hash that a reply carries, beside the one it ought to carry.
struct ReplySignature {
  // Whether there is a reply, it is complete, and it has a hash.
  static bool IsPresent(const RestBaseResponse* response);

  // Nothing when it is not present, or the reply lacks the members that the hash covers.
  static std::optional<ReplySignature> Of(const RestBaseResponse* response,
                                          std::string_view shared_secret);

  bool Matches() const { return header == expected; }

  // Three lines for a debug log.
  std::string ToString() const;

  std::string header;
  std::string md5;
  std::string expected;
};

}  // namespace duovex::framework
