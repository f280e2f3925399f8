#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ad_sdk/inative_ad_sdk.h"

// The stand-in's configuration objects. They only remember what they are told.
namespace duovex::platform::ad_sdk {

struct SdkObject : NativeObject {
  // Never reused, so that a late message cannot reach another object.
  std::int32_t id = 0;
};

using TextMap = std::map<std::string, std::optional<std::string>>;

struct Activity : SdkObject {};
struct Authorization : SdkObject {};

struct UserContext : SdkObject {
  TextMap fields;  // By the name in their setter: "PlayerId", "FacebookToken".
  TextMap targeting;
};

struct ExperimentContext : SdkObject {
  TextMap attributes;
};

struct ExchangeContext : SdkObject {
  std::optional<std::string> app_bundle;
  std::optional<std::string> config;
};

struct ContextBundle : SdkObject {
  std::shared_ptr<UserContext> user;
  std::shared_ptr<ExchangeContext> exchange;
  std::shared_ptr<ExperimentContext> experiment;
};

struct ClientOptions : SdkObject {
  std::map<std::string, bool> switches;  // By the name in their setter: "BannerHiddenLoad".
};

// What the app has told the runner.
struct RunnerState {
  bool started = false;
  bool paused = false;
  std::string app_id;
  int client_id = 0;
  std::string environment = "production";
  std::string mediator = "gam";
  std::shared_ptr<ContextBundle> context;
  std::shared_ptr<ClientOptions> options;
};

}  // namespace duovex::platform::ad_sdk
