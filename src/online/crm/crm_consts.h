#pragma once

#include <functional>
#include <string>

#include "support/json.h"
#include "support/ordered_map.h"

namespace duovex::online {

// Values that go with every request for attributes. Each is asked for anew every time.
using CRMPayload = support::OrderedMap<std::string, std::function<support::JsonValue()>>;

struct CRMServiceConsts {
  static constexpr char kServiceModuleName[] = "CRM-API";
  static constexpr char kSdkVersion[] = "4.2.2";

  struct Context {
    static constexpr char kName[] = "ctx/crmservice";
    static constexpr char kKeyPayload[] = "payload";          // CRMPayload
    static constexpr char kKeyVarnoxAppId[] = "varnoxappid";  // std::string
  };
};

}  // namespace duovex::online
