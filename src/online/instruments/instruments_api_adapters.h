#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/net/rest/abstract_api_adapter.h"

namespace duovex::online {

// The clients of the instruments and time servers, with their replies. The servers may not sign
// what they send, so no reply is checked against its validation string.

struct GetPublicIpResponse : framework::RestBaseResponse {
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view secret) const override;

  std::string ip_address;
};

struct GetPublicIpAndLocationResponse : GetPublicIpResponse {
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view secret) const override;

  std::string country;
  std::string city;
  std::string location;
};

struct GetServerTimestampResponse : framework::RestBaseResponse {
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view secret) const override;

  // The reply's timestamp, unless it has none.
  std::optional<std::int64_t> server_time;
};

class KelvraInstrumentsServiceLocationApiAdapter : public framework::AbstractApiAdapter {
 public:
  KelvraInstrumentsServiceLocationApiAdapter();

  void GetPublicIp(framework::InternalSuccessHandler<GetPublicIpResponse> on_success,
                   framework::InternalErrorHandler on_error);
  void GetPublicIpAndLocation(
      framework::InternalSuccessHandler<GetPublicIpAndLocationResponse> on_success,
      framework::InternalErrorHandler on_error);
};

class KelvraInstrumentsServiceTimeApiAdapter : public framework::AbstractApiAdapter {
 public:
  KelvraInstrumentsServiceTimeApiAdapter();

  void GetServerTimestamp(framework::InternalSuccessHandler<GetServerTimestampResponse> on_success,
                          framework::InternalErrorHandler on_error);
};

}  // namespace duovex::online
