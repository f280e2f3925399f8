/*
 * Holds one test assignment and ties each member to its JSON key in a single place, Describe().
 * The texts are optional, which keeps an absent one distinct from an empty one, and the variant's
 * settings stay as raw JSON that two readers offer as text or as a map.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/json/json_fields.h"
#include "support/json.h"

namespace duovex::contracts {

// A player's assignment to an A/B test, as the server sends it and the device keeps it.
struct ABTestInstanceData {
  std::optional<std::string> test_key;
  std::optional<std::string> variant_key;
  support::JsonValue variant_data;  // An object of settings, or null.
  std::optional<std::string> test_status;
  std::optional<std::string> register_timestamp;
  std::optional<std::string> leave_timestamp;
  std::optional<std::string> test_start_timestamp;
  std::optional<std::string> test_end_timestamp;
  std::optional<std::string> test_instance_status;
  std::optional<std::string> register_app_version;
  std::optional<std::string> register_build_number;
  std::optional<std::string> test_slug;

  void Describe(framework::JsonFields& fields) {
    fields("testKey", test_key)("variantKey", variant_key)("variantData", variant_data);
    fields("testStatus", test_status);
    fields("registerTimestamp", register_timestamp)("leaveTimestamp", leave_timestamp);
    // The keys differ from the member names here. Members can be renamed freely, but a changed key
    // no longer matches what the server sends or the device has kept.
    fields("startDate", test_start_timestamp)("endDate", test_end_timestamp);
    fields("testInstanceStatus", test_instance_status);
    fields("registerAppVersion", register_app_version);
    fields("registerBuildNumber", register_build_number)("testSlug", test_slug);
  }

  // Only null counts as absent; an empty object still gives text.
  std::optional<std::string> VariantDataAsStr() const {
    if (variant_data.is_null()) return std::nullopt;
    return support::DumpJson(variant_data);
  }

  // Stricter than VariantDataAsStr(): an array or a plain value gives nothing here. The map is a
  // copy, so changing it leaves variant_data as it was.
  std::optional<support::JsonValue::object_t> VariantDataAsDict() const {
    if (!variant_data.is_object()) return std::nullopt;
    return variant_data.get_ref<const support::JsonValue::object_t&>();
  }
};

}  // namespace duovex::contracts
