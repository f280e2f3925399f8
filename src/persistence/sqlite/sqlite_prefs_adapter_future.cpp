#include "persistence/sqlite/sqlite_prefs_adapter_future.h"

#include "support/format.h"

namespace duovex::persistence::sqlite {

void SqlitePrefsAdapterFuture::FillPayloadForKey(std::string_view key,
                                                 contracts::AdapterPayload& payload) {
  const DataCollection* record = Statistics().GetDataCollection(key);
  if (!record) {
    payload.Set("data", "N/A");
    return;
  }
  payload.Set("data", record->value ? support::ToText(record->value) : "NULL");
  payload.Set("data_type",
              std::string(record->value_type ? TypeName(*record->value_type) : "NULL"));
  payload.Set("sqlite_field_name", record->sqlite_field_name);
  payload.Set("sqlite_field_type", support::EnumName(record->sqlite_field_type));
  payload.Set("data_revision", support::ToText(record->revision));
}

}  // namespace duovex::persistence::sqlite
