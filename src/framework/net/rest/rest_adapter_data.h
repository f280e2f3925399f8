#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/infra/environment.h"
#include "framework/logging/logger.h"
#include "framework/net/http/ihttp_adapter.h"

namespace duovex::framework {

using UrlMapping = std::map<Environment, std::string>;

// The fixed configuration of one REST client.
struct RestAdapterData {
  std::string service_module_name;
  std::string sdk_version;
  std::string shared_secret_key;  // Never sent and never logged.
  UrlMapping url_mapping;
  bool disable_response_validation = false;

  // The base URL for the app's environment. Throws RestApiUrlUndefinedError when there is none.
  std::string ApiUrl() const;
};

class IValidatable {
 public:
  virtual ~IValidatable() = default;

  virtual bool Validate() const = 0;
};

// A client's configuration together with its logger and transport.
struct AdapterConfig : IValidatable {
  bool Validate() const override {
    return !service_module_name.empty() && !sdk_version.empty() && !url.empty() &&
           !shared_s.empty() && logger && http_adapter;
  }

  std::string service_module_name;
  std::string sdk_version;
  std::string url;
  std::string shared_s;
  Logger* logger = nullptr;
  std::shared_ptr<IHttpAdapter> http_adapter;
};

}  // namespace duovex::framework
