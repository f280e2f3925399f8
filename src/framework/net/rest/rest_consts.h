#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace duovex::framework {

struct RestErrorResponse;

struct RestConsts {
  static constexpr std::string_view kPayloadKeyResponseStatus = "status";
  static constexpr std::string_view kPayloadKeyResponseStatusSuccess = "ok";
  static constexpr std::string_view kPayloadKeyResponseStatusError = "error";

  // Logged at Error by a client that is made with validation switched off.
  static constexpr std::string_view kValidationDisabledNotice =
      "disableResponseValidationForAdapterFlag flag is SET so adapter will skip response "
      "validation...";

  // What a service's error reply carries as its code.
  struct RemoteCoreErrorCodes {
    static constexpr int kUnknown = 10000;
    static constexpr int kNotFound = 10001;
    static constexpr int kUnderMaintenance = 10002;
    static constexpr int kCouldNotCreateResponse = 10003;
    static constexpr int kCouldNotCreateJsonResponse = 10004;
    static constexpr int kCouldNotReadBody = 10005;
    static constexpr int kInvalidRequest = 10006;
    static constexpr int kInvalidData = 10007;
    static constexpr int kDuplicateData = 10008;
  };
};

template <class Response>
using InternalSuccessHandler = std::function<void(const Response&)>;
using InternalErrorHandler = std::function<void(const RestErrorResponse&)>;

// AbstractRestAdapter's handlers get the answer's body as well.
template <class Response>
using InternalApiSuccessHandler = std::function<void(const Response&, const std::string& body)>;
using InternalApiErrorHandler =
    std::function<void(const RestErrorResponse&, const std::string& body)>;

}  // namespace duovex::framework
