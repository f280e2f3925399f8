#include "persistence/sqlite/sqlite_table.h"

#include <algorithm>
#include <utility>

#include "support/format.h"

namespace duovex::persistence::sqlite {

using support::Format;

SqliteTable::SqliteTable(std::string table_name, std::string primary_key_name,
                         SqliteFieldType primary_key_type)
    : name_(std::move(table_name)) {
  AddField(std::move(primary_key_name), primary_key_type);
}

void SqliteTable::AddField(std::string field_name, SqliteFieldType field_type, bool is_nullable) {
  if (is_nullable) nullables_.push_back(field_name);
  fields_.emplace_back(std::move(field_name), field_type);
}

const SqliteField* SqliteTable::GetField(std::string_view field_name) const {
  const auto field = std::ranges::find(fields_, field_name, &SqliteField::name);
  return field == fields_.end() ? nullptr : &*field;
}

std::string SqliteTable::GetCreateCommand() const {
  std::string command = Format("CREATE TABLE IF NOT EXISTS '{0}' ('{1}' {2} PRIMARY KEY", name_,
                               PrimaryKey().name, PrimaryKey().SqliteNativeType());
  for (const SqliteField& field : fields_) {
    if (field.name == PrimaryKey().name) continue;
    command += Format(", '{0}' {1} {2}", field.name, field.SqliteNativeType(),
                      std::ranges::count(nullables_, field.name) > 0 ? "NULL" : "NOT NULL");
  }
  return command + ");";
}

std::optional<std::string> SqliteTable::ValidateSchema(const SqliteRow& validate_fields) const {
  for (const SqliteField& given : validate_fields) {
    const SqliteField* own = GetField(given.name);
    if (!own) {
      return Format("[SQLITE] schema validation failed in table {0}: field {1} not found", name_,
                    given.name);
    }
    if (own->type != given.type) {
      return Format("[SQLITE] type {0} for field {1} in table {2} does not match expected type {3}",
                    given.type, given.name, name_, own->type);
    }
  }
  return std::nullopt;
}

std::optional<std::string> SqliteTable::ValidatePrimaryKey(const SqliteField& index) const {
  const std::string failed = Format("[SQLITE] schema validation failed in table {0}: ", name_);
  if (index.name != PrimaryKey().name) {
    return failed +
           Format("index {0} does not match primary key {1}", index.name, PrimaryKey().name);
  }
  if (index.type != PrimaryKey().type) {
    return failed + Format("index type {0} does not match primary key type {1}", index.type,
                           PrimaryKey().type);
  }
  return std::nullopt;
}

}  // namespace duovex::persistence::sqlite
