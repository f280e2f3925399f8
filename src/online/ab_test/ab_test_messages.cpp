/*
 * Fills the A/B requests and maps requests and replies to their JSON fields. Each Describe() lets
 * its base add the common fields and then adds its own, and each request passes the SDK version to
 * the base.
 */
#include "online/ab_test/ab_test_messages.h"

#include <utility>

#include "engine/core/time.h"
#include "framework/crypto/crypto_extensions.h"
#include "online/ab_test/ab_test_consts.h"

namespace duovex::online {

using ABTestServiceConsts::kSdkVersion;
using framework::JsonFields;

RegisterRequest::RegisterRequest(const std::string& user, std::string type)
    : RestBaseRequest(user, kSdkVersion), user_type(std::move(type)) {}

void RegisterRequest::Describe(JsonFields& fields) {
  RestBaseRequest::Describe(fields);
  fields("type", user_type);
}

NotifyStatusRequest::NotifyStatusRequest(const std::string& user, std::string key,
                                         std::string status, Text reject_reason)
    : RestBaseRequest(user, kSdkVersion),
      test_key(std::move(key)),
      test_instance_status(std::move(status)),
      reason(std::move(reject_reason)) {}

void NotifyStatusRequest::Describe(JsonFields& fields) {
  RestBaseRequest::Describe(fields);
  fields("testInstanceStatus", test_instance_status)("reason", reason);
}

// Adds nothing to the base's fields, so it has no Describe(); the key travels in the path.
GetTestStatusRequest::GetTestStatusRequest(const std::string& user, std::string key)
    : RestBaseRequest(user, kSdkVersion), test_key(std::move(key)) {}

BaseResponse::BaseResponse() : response_key(framework::NewGuid()) {
  // This device's clock when the reply object is made, in Unix seconds.
  response_timestamp = engine::Time::UnixSeconds();
}

void RegisterResponse::Describe(JsonFields& fields) {
  BaseResponse::Describe(fields);
  // Described into the same field list, so the test's fields sit at the top level of the reply,
  // not in a nested object.
  instance.Describe(fields);
}

void NotifyStatusResponse::Describe(JsonFields& fields) {
  BaseResponse::Describe(fields);
  // The service compares both with its stored test, because a reply can also be about a test that
  // it refused.
  fields("testKey", test_key)("testInstanceStatus", test_instance_status);
}

void GetTestStatusResponse::Describe(JsonFields& fields) {
  BaseResponse::Describe(fields);
  fields("testStatus", test_status);
}

}  // namespace duovex::online
