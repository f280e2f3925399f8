#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/data_store.h"
#include "framework/logging/logger.h"
#include "persistence/sqlite/data_stats_collector.h"
#include "persistence/sqlite/sqlite_database.h"
#include "persistence/stored_values.h"

namespace duovex::persistence::sqlite {

class IDataStoreAdapterMigration {
 public:
  virtual ~IDataStoreAdapterMigration() = default;

  // Copies every pair of `source`, then marks the source so that this happens once unless forced.
  virtual void MigrateFrom(contracts::IDataStoreAdapter& source, bool force = false) = 0;
};

// The back end that keeps one row for each key in "_PlayerPrefs.db". Every write is durable when it
// returns and every read goes to the file. Failures are logged and give the caller's default; if
// the file cannot be set up at construction, that holds for good. Main thread only.
class SqlitePrefsAdapter : public UniformStore<contracts::IDataStoreAdapter>,
                           public IDataStoreAdapterMigration {
 public:
  static constexpr std::string_view kDbName = "_PlayerPrefs";
  static constexpr std::string_view kTableName = "KeyValuePair";
  static constexpr std::string_view kMigrationCompletedKey = "_migration_completed";

  // The prefix goes in front of every stored key. GetKeys and DeleteAll cover all prefixes.
  explicit SqlitePrefsAdapter(std::string prefix = "");

  std::string_view ClassName() const override { return kAdapterClassName; }

  std::optional<StoredValue> Get(std::string_view key,
                                 const std::optional<StoredValue>& def = {}) override;
  bool HasKey(std::string_view key) override;
  void Set(std::string_view key, const StoredValue& value) override { SetValue(key, value); }
  void Remove(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> GetKeys() override;
  void PersistData() override {}

  // The source is marked only if every pair was stored.
  void MigrateFrom(contracts::IDataStoreAdapter& source, bool force = false) override;

 protected:
  const DataStatsCollector& Statistics() const { return statistics_; }

 private:
  using Rows = std::vector<SqliteQueryResultRow>;

  // A stored text is parsed as the type asked for; no other type is converted.
  StoredValue Read(std::string_view key, const StoredValue& def) override;
  void Write(std::string_view key, const StoredValue& value, bool) override {
    SetValue(key, value);
  }

  bool IsSafeToUseAPI() const;
  SqliteField KeyField(std::string_view key) const;
  Rows Run(const std::string& sql, const SqliteRow& parameters, std::string_view failure);

  // Says whether the row was stored.
  bool SetValue(std::string_view key, const StoredValue& value);
  std::optional<StoredValue> GetValue(std::string_view key, const std::optional<StoredValue>& def,
                                      DataType requested);
  RowReading ReadRow(const SqliteQueryResultRow& row) const;
  std::optional<StoredValue> Convert(std::string_view key, const RowReading& reading,
                                     ValueType wanted) const;

  framework::Logger& logger_ = framework::Logger::Factory::Create(kAdapterClassName);
  std::string prefix_;
  std::optional<SqliteDatabase> database_;
  DataStatsCollector statistics_;
};

}  // namespace duovex::persistence::sqlite
