/*
 * Checks a SqliteDatabase built from a one-table schema: the SQL it makes, the counts its writes
 * return and the refusals it logs. Table and Row supply the schema and matching rows, and the
 * fixture opens the database within a running harness. A write answers with the number of rows
 * touched, or with -1 and a log line when it is refused or fails, while a bad query text throws.
 */
#include "persistence/sqlite/sqlite_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/sqlite/sqlite_utilities.h"
#include "tests/support/engine_harness.h"

namespace duovex::persistence::sqlite {
namespace {

using enum SqliteFieldType;

// Column a may be null and b may not; Row leaves a out, and a null b is how a test makes an insert
// fail.
SqliteTable Table() {
  SqliteTable table("t", "id", Int);
  table.AddField("a", String, true);
  table.AddField("b", Float);
  return table;
}

SqliteRow Row(std::int64_t id, SqliteValue b = 0.5f) { return {{"id", Int, id}, {"b", Float, b}}; }

class SqliteDatabaseTest : public testing::Test {
 protected:
  // value() throws if Query gives nothing, as it does on a closed connection.
  std::size_t RowCount() { return database.Query(SqliteQuery("t")).value().rows.size(); }

  test::EngineHarness harness;
  SqliteDatabase database{SqliteSchema("test", {Table()})};
};

TEST_F(SqliteDatabaseTest, StoresRowsAndReadsThemBackByDeclaredType) {
  EXPECT_EQ(Table().GetCreateCommand(),
            "CREATE TABLE IF NOT EXISTS 't' ('id' INTEGER PRIMARY KEY, 'a' TEXT NULL, "
            "'b' REAL NOT NULL);");
  EXPECT_EQ(database.ReplaceRowsInTable("t", {Row(1), Row(2), Row(INT64_MAX)}), 3);
  // The same id replaces the row instead of adding one, so its b goes from 0.5 to 2.5.
  EXPECT_EQ(database.ReplaceRowInTable("t", Row(INT64_MAX, 2.5f)), 1);
  EXPECT_EQ(database.DeleteRowInTable("t", {"id", Int, 2}), 1);
  // Deleting a row that is already gone counts 0, which differs from the -1 of a refusal.
  EXPECT_EQ(database.DeleteRowInTable("t", {"id", Int, 2}), 0);

  SqliteQuery query("t");
  query.condition = "id > 0";
  query.order_by_field_name = "b";
  query.order_type = SqliteOrderType::Descending;
  query.limit = 1;
  EXPECT_EQ(query.GetCommandText(), "SELECT * FROM t WHERE id > 0 ORDER BY b DESC LIMIT 1;");
  // A second database object reads through its own connection. Of the rows left, b is 0.5 and 2.5,
  // so descending order with a limit of 1 gives the INT64_MAX row.
  const auto rows = SqliteDatabase(SqliteSchema("test", {Table()})).Query(query).value().rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(
      rows[0].fields,
      (support::OrderedMap<SqliteField, SqliteValue>{
          {{"id", Int}, std::int64_t{INT64_MAX}}, {{"a", String}, {}}, {{"b", Float}, 2.5f}}));
  EXPECT_THAT(harness.Log().Problems(), testing::IsEmpty());
  EXPECT_THROW(database.Query("SELECT nothing FROM nowhere"), SqliteException);
}

TEST_F(SqliteDatabaseTest, SeveralRowsAreWrittenAllOrNotAtAll) {
  // Row 2 breaks the NOT NULL rule after row 1 has gone in, so the rollback has something to undo.
  EXPECT_EQ(database.ReplaceRowsInTable("t", {Row(1), Row(2, {}), Row(3)}), -1);
  EXPECT_TRUE(harness.Log().Contains("command=INSERT OR REPLACE INTO t (id, b) VALUES (@id, @b);"));
  EXPECT_TRUE(harness.Log().Contains("Transaction failed -- rolling back"));
  EXPECT_EQ(RowCount(), 0u);
  // Succeeds only if the failed transaction was really ended.
  EXPECT_EQ(database.ReplaceRowsInTable("t", {Row(1), Row(2)}), 2);
}

TEST_F(SqliteDatabaseTest, RefusalsAreLoggedAndWriteNothing) {
  SqliteDatabase::SetEnableSchemaValidation(true);
  // The refused call runs before this body, as its argument. Clearing the log afterwards keeps one
  // call's reason from satisfying the next check.
  const auto expect_refused = [&](int result, const char* reason) {
    EXPECT_EQ(result, -1) << reason;
    EXPECT_THAT(harness.Log().Lines(), testing::Contains(testing::HasSubstr(reason)));
    harness.Log().Clear();
  };
  expect_refused(database.ReplaceRowInTable("t", {}), "no data was provided");
  expect_refused(database.ReplaceRowsInTable("t", {}), "no data was provided");
  expect_refused(database.ReplaceRowInTable("u", Row(1)), "table u not found in database test");
  expect_refused(database.ReplaceRowInTable("t", {{"c", Int, 1}}), "field c not found");
  // The first row is valid, but one wrong type in the second refuses the whole batch.
  expect_refused(database.ReplaceRowsInTable("t", {Row(1), {{"b", Int, 1}}}),
                 "type Int for field b in table t does not match expected type Float");
  expect_refused(database.DeleteRowInTable("t", {"id", Int}), "[SQLITE]  tried to delete rows");
  expect_refused(database.DeleteRowInTable("t", {"a", Int, 1}), "does not match primary key id");
  expect_refused(database.DeleteRowInTable("t", {"id", Float, 1}),
                 "index type Float does not match");

  EXPECT_TRUE(database.TryCloseConnection());
  // False means that there was nothing left to close.
  EXPECT_FALSE(database.TryCloseConnection());
  EXPECT_FALSE(database.Query("SELECT 1"));
  expect_refused(database.ReplaceRowInTable("t", Row(1)), "database connection is closed");
  database.OpenConnection();
  // Needs the reopened connection, and shows that none of the refused writes left a row.
  EXPECT_EQ(RowCount(), 0u);

  SqliteUtilities::DeleteDatabaseFile("test");
  EXPECT_FALSE(std::filesystem::exists(harness.DataFolder() / "test.db"));
}

}  // namespace
}  // namespace duovex::persistence::sqlite
