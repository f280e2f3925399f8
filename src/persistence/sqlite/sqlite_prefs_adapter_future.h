#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/data_store.h"
#include "persistence/sqlite/sqlite_prefs_adapter.h"

namespace duovex::persistence::sqlite {

// The SQLite back end on trial: the store writes to it and compares its reads, but never loads it.
class SqlitePrefsAdapterFuture final : public SqlitePrefsAdapter,
                                       public contracts::IDataStoreAdapterFuture {
 public:
  std::string_view ClassName() const override {
    return "KelvraGames.Framework.Services.Persistence.Adapters.SqlitePrefsAdapterFuture";
  }

  std::string Name() const override { return "Sqlite"; }
  void FillPayloadForKey(std::string_view key, contracts::AdapterPayload& payload) override;
};

}  // namespace duovex::persistence::sqlite
