/*
 * Turns JSON values into the text an event carries, and a whole map into event data by converting
 * its entries one by one.
 */
#include "analytics/value_text.h"

#include "support/format.h"

namespace duovex::analytics {

std::optional<std::string> ValueText(const support::JsonValue& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return support::ToText(value.get<bool>());
  if (value.is_number_float()) return support::ToText(value.get<double>());
  // Whole numbers land here too, along with objects and lists, since is_number_float is false for
  // them.
  return support::DumpJson(value);
}

contracts::EventData ToEventData(const contracts::ObjectMap& values) {
  contracts::EventData data;
  for (const auto& [key, value] : values) data.Set(key, ValueText(value));
  return data;
}

}  // namespace duovex::analytics
