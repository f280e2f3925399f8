#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/net/http/ihttp_adapter.h"

namespace duovex::contracts {

// Asks where an IP address is. With neither field it asks for everything about the caller's own.
struct GetLocationRequest {
  std::optional<std::string> address;
  std::optional<std::string> field;

  bool Validate() const { return address != "" && field != ""; }
};

struct VarnoxApiBaseResponse {
  GetLocationRequest request;
  std::optional<int> response_code;
  std::string resolved_response_code;
  std::string raw_response;
};

// The texts are exactly as the server sent them, and empty where it sent none.
struct GetLocationResponse : VarnoxApiBaseResponse {
  std::string country_code;
  std::string ip;
  std::string area_code;
  std::string city;
  bool is_eea = false;
  bool is_eu = false;
  std::string latitude;
  std::string longitude;
  std::string metro_code;
  std::string postal_code;
  std::string region;
};

struct VarnoxApiErrorResponse : VarnoxApiBaseResponse {
  std::string error_message;
  framework::HttpError error_type = framework::HttpError::Unknown;

  bool Validate() const { return error_type != framework::HttpError::None && response_code != 200; }
};

// The client of the parent company's API. One handler runs in a later frame, unless the client has
// been destroyed by then; an empty handler is skipped.
class IVarnoxApiAdapter {
 public:
  using SuccessHandler = std::function<void(const GetLocationResponse&, const std::string& body)>;
  using ErrorHandler =
      std::function<void(const VarnoxApiErrorResponse&, const std::string& http_message)>;

  virtual ~IVarnoxApiAdapter() = default;

  // Gives the server 20 seconds.
  virtual void Get(const GetLocationRequest& request, SuccessHandler on_success,
                   ErrorHandler on_error) = 0;

  // Gives it 3 seconds.
  virtual void GetWithSortTimeout(const GetLocationRequest& request, SuccessHandler on_success,
                                  ErrorHandler on_error) = 0;
};

}  // namespace duovex::contracts
