#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/logging/logger.h"
#include "persistence/sqlite/data_type.h"

namespace duovex::persistence::sqlite {

// What was last written to a key or, since then, read from it.
struct DataCollection {
  // At Debug, under the back end's category.
  void Dump() const;

  std::string key;
  BoxedValue value;
  std::optional<ValueType> value_type;
  DataType data_type = DataType::Int;
  std::string sqlite_field_name;
  SqliteFieldType sqlite_field_type = SqliteFieldType::Undefined;
  BoxedValue filtered_value;
  // While this is set, the next read is compared with `filtered_value`.
  std::optional<ValueType> filtered_value_type;
  int revision = 0;
};

// What one read found in its row; as made here when there was none.
struct RowReading {
  DataType stored_type = DataType::Int;
  std::string field_name;
  BoxedValue raw_value;
  BoxedValue value;                         // Normalised.
  std::optional<ValueType> differing_kind;  // The stored kind, if another one was asked for.
};

// Watches the SQLite back end, and logs a read that disagrees with what was written in this run. It
// changes neither the database nor any result.
class DataStatsCollector {
 public:
  void SetValue(std::string_view key, const StoredValue& value_to_set,
                bool for_get_request = false);
  void GetValue(std::string_view key, DataType requested_type, const BoxedValue& final_value,
                const RowReading& reading);

  // Null for a key that was not written in this run. Removing a key leaves its record.
  const DataCollection* GetDataCollection(std::string_view key) const;

 private:
  framework::Logger& logger_ = framework::Logger::Factory::Create("DataStatsCollector");
  std::map<std::string, DataCollection, std::less<>> storage_;
};

}  // namespace duovex::persistence::sqlite
