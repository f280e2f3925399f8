/*
 * Gives analytics adapters their shared state and a typed way to read settings.
 * SetConfigFromContext looks a key up through FindSetting, leaves an absent one to AcceptAbsent,
 * and checks the type of a present one before storing it. Its result tells the adapter whether it
 * may go on with its setup. The lifecycle hooks do nothing by default, so an adapter overrides
 * just those it needs.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/analytics/analytics_consts.h"
#include "contracts/analytics/ianalytics_adapter.h"
#include "framework/context/context.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {

// The values are separate bits, so options can be combined: Required with Nullable is 3.
enum class ConfigOptions { None = 0, Required = 1, Nullable = 2 };

inline constexpr char kContextNotDefined[] =
    "The context 'AnalyticsService' is not defined. Analytics Service will not be initialized.";

bool HasAnalyticsContext();

// The base of the adapters: their service, ready flag, logger and session events, and the reading
// of their settings from the analytics context.
class AbstractAnalyticsAdapter : public contracts::IAnalyticsAdapter {
 public:
  support::Signal<>& OnSessionEnding() override { return on_session_ending_; }
  support::Signal<>& OnSessionEnded() override { return on_session_ended_; }
  support::Signal<>& OnSessionCreated() override { return on_session_created_; }

  // The pointer is kept without ownership, so the service must outlive its use here; it is null
  // until this is called.
  void SetService(contracts::IAnalyticsService* service) override { service_ = service; }
  contracts::IAnalyticsService* GetService() const final { return service_; }
  bool IsReady() const final { return is_ready_; }

  void Start() override {}
  void Awake() override {}
  void Destroy() override {}
  bool IsFullyiOS14Compliant() const override { return false; }
  void OnServiceReady() override {}

 protected:
  explicit AbstractAnalyticsAdapter(std::string_view class_name);

  // Stores the context's T in `target`. An absent key leaves the target alone, and fails only if
  // Required. Any other value empties the target if Nullable, and otherwise fails.
  template <class T, class Target>
  bool SetConfigFromContext(Target& target, std::string_view key, ConfigOptions options) const {
    const std::optional<framework::AnyValue> value = FindSetting(key);
    if (!value) return AcceptAbsent(key, options);
    // T is the type expected in the context, while Target may be a wider one that can be assigned
    // from it, such as an optional of T.
    if (value->Is<T>()) {
      target = value->As<T>();
    } else if (IsOptionEnabled(options, ConfigOptions::Nullable)) {
      // A default-constructed Target stands for empty: an optional loses its value, and a plain
      // bool becomes false.
      target = Target();
    } else {
      logger_.Error("The context does not contain a valid {0}. It should be type of {1}.", key,
                    TypeName<T>());
      return false;
    }
    return true;
  }

  static std::optional<framework::AnyValue> FindSetting(std::string_view key);
  static bool IsOptionEnabled(ConfigOptions options, ConfigOptions option);
  static std::optional<std::string> GetIsoCurrencyCode(const contracts::EventData& parameters);

  framework::Logger& logger_;
  // Nothing in this class sets the flag, so an adapter that never does so itself stays not ready.
  bool is_ready_ = false;

 private:
  // Serves only the error text above. The type is settled at compile time, and whatever is not a
  // string, a bool or an enum is reported as "Dictionary".
  template <class T>
  static constexpr std::string_view TypeName() {
    if (std::same_as<T, std::string>) return "String";
    if (std::same_as<T, bool>) return "Boolean";
    return std::is_enum_v<T> ? "Enum" : "Dictionary";
  }

  bool AcceptAbsent(std::string_view key, ConfigOptions options) const;

  contracts::IAnalyticsService* service_ = nullptr;
  support::Signal<> on_session_ending_;
  support::Signal<> on_session_ended_;
  support::Signal<> on_session_created_;
};

}  // namespace duovex::analytics
