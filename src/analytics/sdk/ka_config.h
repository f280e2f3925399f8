#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contracts/analytics/analytics_consts.h"
#include "support/date_time.h"
#include "support/enum_names.h"

namespace duovex::analytics {

struct Event;

DUOVEX_ENUM(Environment, Sandbox = 0, Production);

// Scheme, host and port of the analytics servers, without a path. Nothing reaches an empty one.
struct AnalyticsHosts {
  std::string production;
  std::string sandbox;
};

// What the SDK knows of the app, the user and the server. Its maker and the SDK share one, so
// later changes reach later events.
struct KAConfig {
  using Text = std::optional<std::string>;

  static constexpr const char* kSDKVersion = contracts::AnalyticsServiceConsts::kSdkVersion;
  static constexpr char kPayloadKeyIsClientOnline[] = "o";
  static constexpr char kPayloadKeyTimestamp[] = "t";
  static constexpr char kClientOnline[] = "1";
  static constexpr char kClientOffline[] = "0";

  static std::string Device();
  static std::string OS();
  // The offset of a local time from UTC: "02:00:00", "-05:00:00".
  static std::string Timezone(const support::DateTime& local_time);

  KAConfig& SetApplicationId(Text value) { return Set(application_id, std::move(value)); }
  KAConfig& SetUserId(Text value) { return Set(user_unique_id, std::move(value)); }
  KAConfig& SetIDFA(Text value) { return Set(idfa, std::move(value)); }
  KAConfig& SetIDFV(Text value) { return Set(idfv, std::move(value)); }
  KAConfig& SetApplicationVersion(Text value) { return Set(application_version, std::move(value)); }
  KAConfig& SetEnvironment(Environment value) { return Set(env, value); }
  KAConfig& SetBufferType(contracts::BufferType value) { return Set(buffer_type, value); }
  KAConfig& AddToPayload(const std::string& key, contracts::PayloadFunction function) {
    return Set((*payload_additions)[key], std::move(function));
  }
  void SetEnvironmentAutomatically() { env = Environment::Production; }
  void SetSDKOnline() { is_sdk_online = kClientOnline; }
  void SetSDKOffline() { is_sdk_online = kClientOffline; }

  std::string AnalyticsEndpoint() const { return Host() + "/"; }
  std::string AttributionEndPoint() const { return Host() + "/id-mapping"; }
  std::string GetEventEndPoint(const Event& event) const;

  Text idfa;
  Text idfv;
  Text user_unique_id;
  Text application_id;
  Text application_version;
  contracts::PayloadExtras payload_additions = std::make_shared<contracts::PayloadAdditions>();
  Environment env = Environment::Production;
  std::string is_sdk_online = kClientOnline;
  contracts::BufferType buffer_type = contracts::BufferType::Sync;
  AnalyticsHosts hosts;

 private:
  template <class T>
  KAConfig& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  const std::string& Host() const {
    return env == Environment::Production ? hosts.production : hosts.sandbox;
  }
};

}  // namespace duovex::analytics
