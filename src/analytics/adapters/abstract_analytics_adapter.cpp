/*
 * Looks up adapter settings in the analytics context and decides whether a missing one is an
 * error.
 */
#include "analytics/adapters/abstract_analytics_adapter.h"

namespace duovex::analytics {

using contracts::AnalyticsServiceConsts::Context::kName;

bool HasAnalyticsContext() { return framework::Context::GetInstance().HasContext(kName); }

AbstractAnalyticsAdapter::AbstractAnalyticsAdapter(std::string_view class_name)
    : logger_(framework::Logger::Factory::Create(class_name)) {}

std::optional<framework::AnyValue> AbstractAnalyticsAdapter::FindSetting(std::string_view key) {
  const auto& context = framework::Context::GetInstance();
  // The key is checked first, so that an absent setting comes back as nullopt and GetData is asked
  // only for data that is there.
  if (!context.ContainsData(kName, key)) return std::nullopt;
  return std::make_optional<framework::AnyValue>(context.GetData(kName, key));
}

bool AbstractAnalyticsAdapter::IsOptionEnabled(ConfigOptions options, ConfigOptions option) {
  // Comparing with the option itself requires all of its bits: options 3 and option 2 give 2, a
  // match. None matches any options.
  return (static_cast<int>(options) & static_cast<int>(option)) == static_cast<int>(option);
}

bool AbstractAnalyticsAdapter::AcceptAbsent(std::string_view key, ConfigOptions options) const {
  // Nullable plays no part here: an absent key is accepted unless Required is set.
  if (!IsOptionEnabled(options, ConfigOptions::Required)) return true;
  logger_.Error(
      "The context does not contain mandatory property '{0}'. Analytics Service will not be "
      "initialized.",
      key);
  return false;
}

std::optional<std::string> AbstractAnalyticsAdapter::GetIsoCurrencyCode(
    const contracts::EventData& parameters) {
  const auto* code = parameters.Find("isoCurrencyCode");
  // An event without the key counts as US dollars; a code that is present is passed on unchanged.
  return code ? *code : "USD";
}

}  // namespace duovex::analytics
