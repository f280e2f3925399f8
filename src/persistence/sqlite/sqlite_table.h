#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/sqlite/sqlite_field.h"

namespace duovex::persistence::sqlite {

// One table's definition. Its names go into statements as they are, so they must be the code's own.
class SqliteTable {
 public:
  SqliteTable(std::string table_name, std::string primary_key_name,
              SqliteFieldType primary_key_type);

  const std::string& Name() const { return name_; }
  const SqliteField& PrimaryKey() const { return fields_.front(); }
  // The primary key comes first.
  const std::vector<SqliteField>& Fields() const { return fields_; }

  void AddField(std::string field_name, SqliteFieldType field_type, bool is_nullable = false);
  const SqliteField* GetField(std::string_view field_name) const;

  std::string GetCreateCommand() const;

  // The first complaint about names or types, or nothing. Values are not examined.
  std::optional<std::string> ValidateSchema(const SqliteRow& validate_fields) const;
  std::optional<std::string> ValidatePrimaryKey(const SqliteField& index) const;

 private:
  std::string name_;
  std::vector<SqliteField> fields_;
  std::vector<std::string> nullables_;
};

}  // namespace duovex::persistence::sqlite
