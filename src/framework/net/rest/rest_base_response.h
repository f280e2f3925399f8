#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/json/kg_obj.h"
#include "framework/net/http/ihttp_adapter.h"
#include "support/type_name.h"

namespace duovex::framework {

// The members that every REST reply carries.
struct RestBaseResponse : KGObj {
  RestBaseResponse() = default;
  RestBaseResponse(std::optional<std::string> hash, std::optional<std::string> reply_status,
                   std::string raw);

  // There must be a status.
  bool Validate() const override;
  void Describe(JsonFields& fields) override;

  // The text that the reply's hash covers; empty when the reply lacks what that needs.
  virtual std::string CreateValidationString(std::string_view shared_secret) const = 0;

  // The concrete record's type, for logs.
  std::string ToString() const { return support::TypeName(typeid(*this)); }

  std::int64_t response_timestamp = 0;
  std::optional<std::string> header;
  std::optional<std::string> status;
  std::optional<int> response_code;

  // Not part of the JSON.
  std::string resolved_response_code;
  std::string raw_response;
};

// A failed call: the service's own error record, or a generic one of code 10000.
struct RestErrorResponse : RestBaseResponse {
  RestErrorResponse() = default;
  RestErrorResponse(int code, std::string message, std::optional<std::string> payload = {},
                    HttpError type = HttpError::Unknown, std::optional<std::string> hash = {},
                    std::string raw = {});

  bool Validate() const override;
  void Describe(JsonFields& fields) override;

  // An error never passes hash validation.
  std::string CreateValidationString(std::string_view) const override { return ""; }

  int error_code = 0;
  std::string error_message;
  std::optional<std::string> additional_payload;
  HttpError error_type = HttpError::Unknown;  // Not part of the JSON.
  // Not part of the JSON: the answer's HTTP status, 0 when nothing answered.
  std::int64_t status_code = 0;
};

}  // namespace duovex::framework
