#include "persistence/sqlite/data_stats_collector.h"

namespace duovex::persistence::sqlite {
namespace {

std::string_view NameOf(std::optional<ValueType> kind) { return kind ? TypeName(*kind) : ""; }

void UpdateCollection(DataCollection& record, const RowReading& reading) {
  record.filtered_value = reading.value;
  record.filtered_value_type = reading.differing_kind;
  record.value = reading.raw_value;
  record.value_type = KindOf(reading.raw_value);
  record.data_type = reading.stored_type;
  record.sqlite_field_name = reading.field_name;
}

BoxedValue ExpectedValue(const DataCollection& record) {
  if (record.data_type != DataType::Bool) return record.filtered_value;
  return record.filtered_value == BoxedValue(1);
}

}  // namespace

void DataCollection::Dump() const {
  framework::Logger::Factory::Create(kAdapterClassName)
      .Debug(
          "[DataStatsCollector] Dump: {{ \n\tKey = {0}, \n\tValue = {1}, \n\tValueType = {2}, "
          "\n\tDataType = {3}, \n\tSqliteFieldName = {4}, \n\tSqliteFieldType = {5}, "
          "\n\tFilteredValue = {6}, \n\tFilteredValueType = {7}, \n\tRevision = {8} \n}}\n",
          key, value, NameOf(value_type), data_type, sqlite_field_name, sqlite_field_type,
          filtered_value, NameOf(filtered_value_type), revision);
}

void DataStatsCollector::SetValue(std::string_view key, const StoredValue& value_to_set,
                                  bool for_get_request) {
  const auto [entry, is_first] = storage_.try_emplace(std::string(key));
  if (!for_get_request) {
    logger_.Debug("Setting value for Key{0}: {1}", is_first ? " (FIRST TIME)" : "", key);
  }
  // The type comes from the value itself, so normalising it cannot fail.
  const DataType type = DataTypeOf(TypeOf(value_to_set));
  const BoxedValue filtered = GetSqliteBoxedValue(Box(value_to_set), type);
  entry->second = {.key = entry->first,
                   .value = Box(value_to_set),
                   .value_type = TypeOf(value_to_set),
                   .data_type = type,
                   .sqlite_field_name = GetFieldName(type),
                   .sqlite_field_type = ConvertDataTypeToSqliteFieldType(type),
                   .filtered_value = filtered,
                   .filtered_value_type = KindOf(filtered),
                   .revision = kRevision};
  entry->second.Dump();
}

void DataStatsCollector::GetValue(std::string_view key, DataType requested_type,
                                  const BoxedValue& final_value, const RowReading& reading) {
  const auto entry = storage_.find(key);
  if (entry == storage_.end()) return;
  const DataCollection before = entry->second;
  UpdateCollection(entry->second, reading);

  if (requested_type != DataType::Object && requested_type != before.data_type) {
    logger_.Error(
        "Value Data Type is not matching with the database value for Key: {0} "
        "Requested DataType: {1}",
        key, requested_type);
    entry->second.Dump();
  } else if (before.filtered_value_type && ExpectedValue(before) != final_value) {
    logger_.Error(
        "Value is not matching with the database value for Key: {0} FinalValue: {1} "
        "FinalValueType: {2} -> CompareValue: {3}",
        key, final_value, NameOf(KindOf(final_value)), ExpectedValue(before));
    entry->second.Dump();
  }
}

const DataCollection* DataStatsCollector::GetDataCollection(std::string_view key) const {
  const auto entry = storage_.find(key);
  return entry == storage_.end() ? nullptr : &entry->second;
}

}  // namespace duovex::persistence::sqlite
