/*
 * Tests the key-value adapter that keeps its data in a SQLite file, alone and as a back end on
 * trial beside PlayerPrefsAdapter. Several adapters and raw connections open the same file, so a
 * test can plant rows, change values behind an adapter's back or hold a lock. Most outcomes are
 * judged by the captured log, which is cleared between steps where one step's lines could pass for
 * another's.
 */
#include "persistence/sqlite/sqlite_prefs_adapter.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/persistency_service.h"
#include "persistence/player_prefs_adapter.h"
#include "persistence/sqlite/sqlite_prefs_adapter_future.h"
#include "persistence/sqlite/sqlite_utilities.h"
#include "support/format.h"
#include "tests/support/engine_harness.h"

namespace duovex::persistence::sqlite {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SqlitePrefsAdapterTest : public testing::Test {
 protected:
  // The two members below depend on the harness, so it has to stay first.
  test::EngineHarness harness;
  test::LogCapture& log = harness.Log();
  const std::filesystem::path path = SqliteUtilities::GetPathToDatabaseFile("_PlayerPrefs");
};

TEST_F(SqlitePrefsAdapterTest, EachWriteReplacesTheWholeRow) {
  // In seconds this is 4000000000, beyond the signed 32-bit limit of 2147483647; the 500
  // milliseconds are dropped.
  harness.Clock().SetUnixMilliseconds(4'000'000'000'500);
  SqlitePrefsAdapter adapter("p_");
  adapter.SetInt("a", 1);
  adapter.SetString("a", "x");
  SqlitePrefsAdapter().SetBool("b", true);

  std::string table;
  for (const auto& row :
       SqliteConnection(path).Query("SELECT * FROM KeyValuePair ORDER BY type").rows) {
    for (const auto& [column, value] : row.fields) table += support::ToText(value) + "|";
  }
  // A null column adds only its bar. The int 1 first written under "a" is gone: the text write
  // emptied the number columns and changed the type.
  EXPECT_EQ(table, "p_a|2|x||||4000000000|1|b|3|||1||4000000000|1|");
  // GetKeys covers the whole table and strips the adapter's prefix where it is present, while
  // HasKey("b") looks for "p_b" and finds nothing.
  EXPECT_THAT(adapter.GetKeys(), testing::UnorderedElementsAre("a", "b"));
  EXPECT_TRUE(adapter.HasKey("a"));
  EXPECT_FALSE(adapter.HasKey("b"));
  EXPECT_FALSE(adapter.HasKey("' OR '1'='1"));
  adapter.DeleteAll();
  EXPECT_THAT(adapter.GetKeys(), IsEmpty());
}

TEST_F(SqlitePrefsAdapterTest, ConvertsOnlyTextsAndSurvivesDamagedRows) {
  SqlitePrefsAdapter writer;
  writer.SetString("digits", "42");
  writer.SetString("word", "abc");
  writer.SetLong("long", 1);
  writer.SetNullableString("null", std::nullopt);
  // Planted by plain SQL, once the writer has made the table: 1099511627776 is 2^40 and too big
  // for an int, "hollow" has a type but no value, and the type of "alien" is a text.
  SqliteConnection(path).Execute(
      "INSERT INTO KeyValuePair (key, type, intValue, updatedAt, revision) VALUES "
      "('huge', 0, 1099511627776, 0, 1), ('hollow', 1, NULL, 0, 1), ('alien', 'x', 1, 0, 1)");

  // Only a text is converted, so "42" reads as 42, while the long 1 is refused although it would
  // fit. A stored null is an answer of its own and does not give way to the default.
  const struct {
    const char* key;
    StoredValue def;
    StoredValue expected;
    const char* logged;
  } cases[] = {
      {"digits", -1, 42, nullptr},
      {"missing", -1, -1, nullptr},
      {"null", "default", NullableString(), nullptr},
      {"word", -1, -1, "Converter failed."},
      {"long", -1, -1, "'long' cannot be converted from System.Int64 to System.Int32."},
      {"huge", -1, -1, "error during GetSqliteBoxedValue(1099511627776. Int)"},
      {"hollow", 2.f, 2.f, "error during GetSqliteBoxedValue(. Float)"},
      {"alien", -1, -1, "cannot be converted from System.String"},
  };
  SqlitePrefsAdapter reader;
  for (const auto& given : cases) {
    log.Clear();
    EXPECT_EQ(ReadTyped(reader, given.key, given.def), given.expected) << given.key;
    if (given.logged) {
      // Exactly one problem may be logged for each failing read.
      EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(given.logged)));
    } else {
      EXPECT_THAT(log.Problems(), IsEmpty());
    }
  }
}

TEST_F(SqlitePrefsAdapterTest, StatisticsCheckOnlyTheFirstReadAfterAWrite) {
  SqlitePrefsAdapter adapter;
  adapter.SetBool("flag", true);
  EXPECT_EQ(adapter.Get("flag"), StoredValue(true));
  adapter.SetInt("n", 5);
  adapter.Remove("n");
  // Finds 0 where 5 was last written and logs that; the second read is no longer checked and stays
  // silent.
  adapter.GetInt("n");
  adapter.GetInt("n");
  adapter.SetString("s", "42");
  // The text "42" does convert to an int, but asking for another type than the one written is
  // reported.
  adapter.GetInt("s");
  adapter.GetString("s");
  EXPECT_THAT(
      log.Problems(),
      ElementsAre(HasSubstr("Key: n FinalValue: 0 FinalValueType: System.Int32 -> CompareValue: 5"),
                  HasSubstr("Key: s Requested DataType: Int")));
}

TEST_F(SqlitePrefsAdapterTest, OnTrialItReportsEachDisagreementOnce) {
  const auto prefs = std::make_shared<PlayerPrefsAdapter>();
  prefs->SetBool("loaded", true);
  // Works on the same table as the trial adapter, so it can change rows without the store knowing.
  SqlitePrefsAdapter tamperer;
  tamperer.SetInt("only in sqlite", 9);
  PersistencyService store({prefs, std::make_shared<SqlitePrefsAdapterFuture>()});
  std::vector<std::string> reports;
  store.OnAdapterFailed().connect([&](const contracts::AdapterFailedEventArgs& args) {
    std::string& report = reports.emplace_back();
    for (const auto& [name, value] : args.payload) report += name + "=" + value + " ";
  });
  store.Awake();
  store.SetFloat("third", 1.f / 3);
  store.SetInt("n", 1);
  tamperer.SetInt("n", 2);

  // The second round repeats the same reads and must add no report.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(store.GetBool("loaded"));
    store.GetFloat("third");
    EXPECT_EQ(store.GetInt("n"), 1);
    // A null answer is not reported, but the 0 that GetInt gives for the same key is, with N/A as
    // the data.
    EXPECT_EQ(store.GetNullableString("only in sqlite"), std::nullopt);
    EXPECT_EQ(store.GetInt("only in sqlite"), 0);
  }
  EXPECT_THAT(
      reports,
      ElementsAre("adapter=Sqlite storage_key=n actual_data=1 actual_data_type=System.Int32 "
                  "data=2 data_type=System.Int64 sqlite_field_name=intValue "
                  "sqlite_field_type=Int data_revision=1 ",
                  "adapter=Sqlite storage_key=only in sqlite actual_data=0 "
                  "actual_data_type=System.Int32 data=N/A "));
}

TEST_F(SqlitePrefsAdapterTest, MigratesOnceAndOnlyCountsAWholeCopy) {
  PlayerPrefsAdapter source;
  SqlitePrefsAdapter adapter;
  adapter.MigrateFrom(source);
  EXPECT_TRUE(log.Contains("There is no data to migrate from"));

  source.SetLong("score", 7);
  {
    // A second connection holds the file, so the copy of the single entry fails.
    SqliteConnection lock(path);
    lock.Execute("BEGIN EXCLUSIVE");
    adapter.MigrateFrom(source);
    EXPECT_TRUE(log.Contains("is incomplete: 1 of 1"));
  }
  // Without the marker the next attempt is allowed to run, and it copies the 7.
  EXPECT_FALSE(source.HasKey("_migration_completed"));

  adapter.MigrateFrom(source);
  source.SetLong("score", 8);
  // The marker now stops the copy, so the adapter keeps 7 until the call with true forces another.
  adapter.MigrateFrom(source);
  EXPECT_EQ(adapter.GetLong("score"), 7);
  adapter.MigrateFrom(source, true);
  EXPECT_EQ(adapter.GetLong("score"), 8);
  EXPECT_TRUE(adapter.GetBool("_migration_completed"));
}

TEST_F(SqlitePrefsAdapterTest, ALockedOrCorruptFileIsLoggedAndGivesDefaults) {
  const auto exercise = [&](SqlitePrefsAdapter& adapter, const char* reason) {
    log.Clear();
    adapter.SetInt("k", 2);
    adapter.Remove("k");
    adapter.DeleteAll();
    EXPECT_EQ(adapter.GetInt("k", -1), -1);
    EXPECT_FALSE(adapter.HasKey("k"));
    EXPECT_THAT(adapter.GetKeys(), IsEmpty());
    // Six calls were made, and each has to log the reason at least once.
    EXPECT_GE(log.Count(reason), 6);
  };
  {
    SqlitePrefsAdapter adapter;
    adapter.SetInt("k", 1);
    SqliteConnection lock(path);
    lock.Execute("BEGIN EXCLUSIVE");
    exercise(adapter, "database is locked");
    lock.Execute("ROLLBACK");
    // The same adapter works again once the lock is gone, and the refused write, removal and wipe
    // have changed nothing.
    EXPECT_EQ(adapter.GetInt("k"), 1);
  }
  // The temporary stream closes at the end of this statement, so the damaged content is in the
  // file before the next adapter opens it.
  std::ofstream(path) << std::string(4096, 'x');
  SqlitePrefsAdapter adapter;
  // Must be checked before exercise, which clears the log.
  EXPECT_TRUE(log.Contains("Initializing of SQLite Database is failed"));
  exercise(adapter, "SQLDatabase couldn't initialized.");
}

}  // namespace
}  // namespace duovex::persistence::sqlite
