#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/json/kg_obj.h"

namespace duovex::framework {

// The members that every REST request carries; an unset text is sent as null. Each constructor
// stamps the present time.
struct RestBaseRequest : KGObj {
  using Text = std::optional<std::string>;

  RestBaseRequest();
  // Takes the app's id, version and platform from the running app.
  RestBaseRequest(Text user, Text sdk, Text user_segments = {});
  RestBaseRequest(Text app, Text version, Text user, Text platform_name, Text sdk,
                  Text user_segments);

  // Everything but the hash and the segments must be there.
  bool Validate() const override;
  void Describe(JsonFields& fields) override;

  std::int64_t request_timestamp = 0;
  Text header;  // The hash of clients that sign.
  Text app_id;
  Text app_version;
  Text user_id;
  Text platform;
  Text segments;
  Text sdk_version;
};

}  // namespace duovex::framework
