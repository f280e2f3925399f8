#pragma once

#include <optional>
#include <string>

#include "support/json.h"
#include "support/ordered_map.h"

namespace duovex::platform {

// Receives the attribution SDK's callbacks, on any thread.
class IAppsFlyerConversionData {
 public:
  using Text = std::optional<std::string>;

  virtual ~IAppsFlyerConversionData() = default;

  virtual void onConversionDataSuccess(const Text& conversion_data) = 0;
  virtual void onConversionDataFail(const Text& error) = 0;
  virtual void onAppOpenAttribution(const Text& attribution_data) = 0;
  virtual void onAppOpenAttributionFailure(const Text& error) = 0;
};

// The attribution SDK. Asking for its id and sending events are harmless before InitSdk.
class IAppsFlyer {
 public:
  using Text = std::optional<std::string>;
  using EventValues = support::OrderedMap<std::string, Text>;
  using CallbackData = support::OrderedMap<std::string, support::JsonValue>;

  virtual ~IAppsFlyer() = default;

  // The receiver must last until the app quits.
  virtual void InitSdk(const std::string& dev_key, const Text& app_id,
                       IAppsFlyerConversionData& receiver) = 0;
  virtual void StartSdk() = 0;
  virtual void SetCustomerUserId(const Text& id) = 0;

  // The SDK's own id for this device; empty until it has one.
  virtual std::string GetAppsFlyerId() const = 0;
  virtual void SendEvent(const std::string& name, const EventValues& values) = 0;

  // Reads a callback's text. Nothing for "null"; throws for what is not a JSON object.
  virtual std::optional<CallbackData> ParseCallbackText(const std::string& text) const = 0;
};

}  // namespace duovex::platform
