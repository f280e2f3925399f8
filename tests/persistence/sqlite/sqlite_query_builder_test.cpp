/*
 * Checks a fluent SQL builder twice over: the text of each statement byte for byte, and the answer
 * that an in-memory SQLite gives to it. The fixture fills two small tables, and its helpers Where
 * and Fields start a statement that a test goes on chaining. ExpectIds and ExpectItems then close
 * the open scope with End and pass the finished query to Expect, which compares the text and runs
 * it.
 */
#include "persistence/sqlite/query/sqlite_query_builder.h"

#include <gtest/gtest.h>

#include "persistence/sqlite/sqlite_connection.h"
#include "tests/support/log_capture.h"

namespace duovex::persistence::sqlite {
namespace {

using Query = SqliteQueryBuilder;

class SqliteQueryBuilderTest : public testing::Test {
 protected:
  SqliteQueryBuilderTest() {
    database_.Execute("CREATE TABLE t (id INTEGER, name TEXT, score INTEGER)");
    // The names try the quoting: one holds a quote, another a line break followed by OR. The null
    // score serves the null tests.
    database_.Execute(
        "INSERT INTO t VALUES (1, 'O''Brien', 10), (2, 'a\nOR b', NULL), (3, 'c', 30)");
    database_.Execute("CREATE TABLE b (user_id INTEGER)");
    // Only id 3 has a partner here, so joins and sub-selects on b single out that row.
    database_.Execute("INSERT INTO b VALUES (3)");
  }

  // The statement must be `sql` to the byte, and SQLite must answer it with `answer`: values parted
  // by commas, rows by semicolons.
  void Expect(const Query& query, const std::string& sql, const std::string& answer) {
    EXPECT_EQ(query.GetCommandText(), sql);
    std::vector<std::string> rows;
    // Running the text catches SQL that matches the expectation but that SQLite would not accept.
    for (const auto& row : database_.Query(query.GetCommandText()).rows) {
      std::vector<std::string> values;
      // A null becomes an empty text, so ";;3" stands for three rows of which the first two are
      // null.
      for (const auto& [column, value] : row.fields) values.push_back(support::ToText(value));
      rows.push_back(support::Join(values, ","));
    }
    EXPECT_EQ(support::Join(rows, ";"), answer) << sql;
  }

  // The query is kept in the fixture because the returned scope goes on working on it. Each call
  // replaces the last query, so only one chain can be in use at a time.
  ConditionalExprScope<Query> Where() {
    return query_.emplace().Select("t").Fields({"id"}).Where();
  }
  // The scope that Where returns is a temporary; it lives until the calling statement ends, long
  // enough for End to be called on it here.
  void ExpectIds(ConditionalExprScope<Query>& scope, const std::string& condition,
                 const std::string& ids) {
    Expect(scope.End(), "SELECT id\nFROM t\nWHERE \n\t" + condition + " \n\n", ids);
  }

  // The condition leaves just the row with id 1, name O'Brien and score 10, from which the
  // expected values follow.
  SelectFields<Query> Fields() { return query_.emplace().Select("t").Where({"id = 1"}).Fields(); }
  void ExpectItems(SelectFields<Query>& scope, const std::string& items,
                   const std::string& values) {
    Expect(scope.End(), "SELECT " + items + "\nFROM t\nWHERE \n\tid = 1 \n\n", values);
  }

 private:
  test::LogCapture console_;
  SqliteConnection database_{":memory:"};
  std::optional<Query> query_;
};

TEST_F(SqliteQueryBuilderTest, Clauses) {
  Expect(Query().Select("b"), "SELECT * \nFROM b\n\n", "3");
  // Conditions given as a list are joined with AND; only row 3 meets both.
  Expect(Query().Select("t").Fields({"id", "name"}).Where({"id > 1", "score = 30"}).Limit(5),
         "SELECT id, name\nFROM t\nWHERE \n\tid > 1\n\tAND score = 30 \nLIMIT 5\n\n", "3,c");
  // The best scores in descending order are 30, 10 and null. LIMIT 1, 1 skips one row and takes
  // one, which leaves O'Brien with 10. An empty alias writes no AS.
  Expect(
      Query()
          .Select("t", "s")
          .Fields()
          .Field("s", "name", "")
          .Max("score", "best")
          .End()
          .GroupBy("s", "name")
          .OrderBy("best", OrderType::DESC)
          .Limit(1, 1),
      "SELECT s.name, MAX(score) AS best\nFROM t s\nGROUP BY \n\ts.name\n \nORDER BY \n\tbest DESC "
      "\nLIMIT 1, 1\n\n",
      "O'Brien,10");
  // Each group is a single row, so COUNT(id) > 0 holds throughout; the bracket lets row 2 in by
  // its null sum and row 3 by its id. Ids are unique, so RANDOM() has no ties to break and the
  // order stays fixed.
  Expect(
      Query()
          .Select("t")
          .Fields({"id"})
          .GroupBy()
          .SetField("id")
          .SetField("t", "name")
          .End()
          .Having()
          .Count("id")
          .GreaterThan(0)
          .Batch()
          .Sum("score")
          .EqualsToNull()
          .Or({"id = 3"})
          .End()
          .End()
          .OrderBy()
          .Desc("id")
          .Random()
          .End(),
      "SELECT id\nFROM t\nGROUP BY \n\tid, t.name\n \nHAVING \n\tCOUNT(id) > 0 AND (SUM(score) IS "
      "NULL OR id = 3) \nORDER BY \n\tid DESC, RANDOM() \n\n",
      "3;2");
  // Without GROUP BY the whole table is one group: its highest id, 3, is in b, so the lowest id,
  // 1, is returned.
  Expect(Query().Select("t").Fields({"MIN(id)"}).Having().Max("id").In().Select("b").End().End(),
         "SELECT MIN(id)\nFROM t\nHAVING \n\tMAX(id) IN (SELECT * \nFROM b\n\n) \n\n", "1");
}

TEST_F(SqliteQueryBuilderTest, JoinsAndCompounds) {
  // The left join keeps ids 1 and 2, which have no partner, with a null user_id.
  Expect(Query()
             .Select("t", "u")
             .Fields({"user_id"})
             .LeftJoin("b", "r")
             .Expr("u", "id")
             .Equals("r", "user_id")
             .End(),
         "SELECT user_id\nFROM t u\nLEFT JOIN b r ON (u.id = r.user_id)  \n\n", ";;3");
  Expect(Query().Select("t").Fields({"id"}).InnerJoin("b", "", "id = user_id"),
         "SELECT id\nFROM t\nINNER JOIN b ON (id = user_id) \n\n", "3");

  Query compound;
  compound.Select("b").Where({"user_id = 3"}).Union().Select("b").End();
  // The refused call must leave the statement as it was, which the next check confirms. Both
  // halves give 3, and UNION merges them into one row.
  EXPECT_THROW(compound.Except(), framework::InvalidOperationException);
  Expect(compound, "SELECT * \nFROM b\nWHERE \n\tuser_id = 3 \nUNION\nSELECT * \nFROM b\n\n\n",
         "3");
}

TEST_F(SqliteQueryBuilderTest, Comparisons) {
  ExpectIds(Where().Expr("name").Equals("O'Brien"), "name = 'O''Brien'", "1");
  // The line break and the OR belong to the value and must not be taken for an operator between
  // conditions.
  ExpectIds(Where().Expr("name").Equals("a\nOR b"), "name = 'a\nOR b'", "2");
  ExpectIds(Where().Expr("name").Equals("' OR '1'='1"), "name = ''' OR ''1''=''1'", "");
  // A bool is written as a number, so true becomes 1.
  ExpectIds(Where().Expr("id").Not().Equals(true), "id != 1", "2;3");
  ExpectIds(Where().Expr("id").EqualsOr().GreaterThan(2), "id >= 2", "2;3");
  // Negating "greater or equal" gives "lower", so 2 itself drops out and only id 1 is left.
  ExpectIds(Where().Expr("id").EqualsOr().Not().GreaterThan(2), "id < 2", "1");
  ExpectIds(Where().Expr("id").Not().LowerThan(2.5), "id >= 2.5", "3");
  // Date parts are padded to two digits. No name sorts below a text that starts with "2", so the
  // answer is empty.
  ExpectIds(Where().Expr("name").LowerThan(support::DateTime::FromParts(2021, 3, 5, 9, 7, 2)),
            "name < '2021-03-05 09:07:02'", "");
  ExpectIds(Where().Expr("score").Not().EqualsToNull(), "score IS NOT NULL", "1;3");
  // SQLite accepts an empty list, and nothing is in it.
  ExpectIds(Where().Expr("id").In({}), "id IN ()", "");
  ExpectIds(Where().Expr("id").Between(2, 5), "id BETWEEN 2 AND 5", "2;3");
}

TEST_F(SqliteQueryBuilderTest, NotNegatesEveryComparison) {
  ExpectIds(Where().Expr("id").Not().In({1, 2}), "id NOT IN (1, 2)", "3");
  ExpectIds(Where().Expr("id").Not().Between(2, 5), "id NOT BETWEEN 2 AND 5", "1");
  ExpectIds(Where().Expr("name").Not().Like("%b%"), "name NOT LIKE '%b%'", "3");
  // GLOB minds case and LIKE does not for ASCII letters: the B in O'Brien matches '%b%' but not
  // '*b*', so row 1 appears here and not above.
  ExpectIds(Where().Expr("name").Not().Glob("*b*"), "name NOT GLOB '*b*'", "1;3");
  ExpectIds(Where().Expr("id").Not().In().Select("b").Fields({"user_id"}).End(),
            "id NOT IN (SELECT user_id\nFROM b\n\n)", "1;2");
}

TEST_F(SqliteQueryBuilderTest, GroupsBatchesAndSubSelects) {
  // Comparisons added after Or() are joined with OR until its End(), the third as well as the
  // second.
  ExpectIds(Where().Expr("id").Equals(1).Or().Expr("id").Equals(2).Expr("id").Equals(9).End(),
            "id = 1 OR id = 2 OR id = 9", "1;2");
  // The brackets are needed because AND binds more tightly than OR.
  ExpectIds(Where()
                .Expr("score")
                .Equals(30)
                .Batch()
                .Expr("id")
                .Equals(2)
                .Or()
                .Expr("id")
                .Equals(3)
                .End()
                .End(),
            "score = 30 AND (id = 2 OR id = 3)", "3");
  // The AND belongs after a group that stands first, with none at its start.
  ExpectIds(Where().Batch().Expr("id").Equals(1).End().Expr("score").Equals(10),
            "(id = 1) AND score = 10", "1");
  // Two texts given to Equals name a table and a column, so t.id is written without quotes and
  // ties the sub-select to the outer row.
  ExpectIds(Where().Exists().Select("b").Where().Expr("user_id").Equals("t", "id").End().End(),
            "EXISTS (SELECT * \nFROM b\nWHERE \n\tuser_id = t.id \n\n)", "3");
  std::string handed;
  // A bare ExprScope does not join its comparisons: after two of them, only the second is left in
  // handed.
  ExprScope<std::string>(handed, [&](std::string text) { handed = text; })
      .Expr("a")
      .Equals(1)
      .Expr("b")
      .Equals(2)
      .End();
  EXPECT_EQ(handed, "b = 2");
  // The outer blanks go, but ORDER_ID stays although it begins with OR, and so does the OR further
  // on.
  EXPECT_EQ(Helper::LeftLogicalOprTrim(" ORDER_ID = 1\nOR b "), "ORDER_ID = 1\nOR b");
}

TEST_F(SqliteQueryBuilderTest, SelectItems) {
  // IfNull nests inside Sum, and the alias given with the innermost argument ends up after the
  // outer call.
  ExpectItems(Fields().Sum().IfNull("score").SetExpr(0, "total").End().Count("t", "id", "n"),
              "SUM(IFNULL(score, 0)) AS total, COUNT(t.id) AS n", "10,1");
  // The extra arguments are given before the subject, but the subject comes first in the SQL:
  // Substr(1, 3) on name becomes SUBSTR(name, 1, 3).
  ExpectItems(Fields().Substr(1, 3).SetField("name").Trim().SetExpr(" a ").Expr().SetExpr(-1.5f),
              "SUBSTR(name, 1, 3), TRIM(' a '), -1.5", "O'B,a,-1.5");
  // Here the subject goes between the format and the modifiers; 2021 plus one year gives 2022.
  ExpectItems(Fields().Strftime("%Y", {"+1 year"}).SetExpr("2021-03-05"),
              "STRFTIME('%Y', '2021-03-05', '+1 year')", "2022");
  // An empty separator is left out, and SQLite then uses its own.
  ExpectItems(Fields().GroupConcat("id", "").GroupConcat("score", ", "),
              "GROUP_CONCAT(id), GROUP_CONCAT(score, ', ')", "1,10");
  // The alias is given when the case is opened but written after END. Id 1 meets the first branch,
  // which gives 10.
  ExpectItems(
      Fields().Case("id", "tier").When(1, 10).When(2, 20).Else(0).Batch("t", {"id", "score"}),
      "CASE id WHEN 1 THEN 10 WHEN 2 THEN 20 ELSE 0 END AS tier, t.id, t.score", "10,1,10");

  // Both scopes are named because they are used over several statements. A call takes one subject,
  // so the second SetField throws.
  auto fields = Fields();
  auto call = fields.Upper();
  call.SetField("name");
  EXPECT_THROW(call.SetField("name"), framework::InvalidOperationException);
}

TEST_F(SqliteQueryBuilderTest, SqliteKnowsEveryFunction) {
  // Each function works on O'Brien: LTRIM takes off the O, RTRIM the n, and INSTR finds the B at
  // position 3. The quote passed to Replace is doubled inside its literal, which makes four in a
  // row.
  ExpectItems(
      Fields()
          .Ltrim("O")
          .SetField("name")
          .Rtrim("n")
          .SetField("name")
          .Length()
          .SetField("name")
          .Replace("'", "")
          .SetField("name")
          .Lower()
          .SetField("name")
          .Instr("B")
          .SetField("name"),
      "LTRIM(name, 'O'), RTRIM(name, 'n'), LENGTH(name), REPLACE(name, '''', ''), LOWER(name), "
      "INSTR(name, 'B')",
      "'Brien,O'Brie,7,OBrien,o'brien,3");
  // SetField writes NULL as a bare word, not as a text, so COALESCE falls through to 1 and IFNULL
  // to 4. NULLIF(id, 1) is null because id is 1, which explains the gap after the 4.
  ExpectItems(
      Fields()
          .Coalesce({1, 2})
          .SetField("NULL")
          .IfNull(4)
          .SetField("NULL")
          .NullIf(1)
          .SetField("id")
          .Abs()
          .SetExpr(-2)
          .Round(1)
          .SetExpr(1.26)
          .Avg("score")
          .Min("score"),
      "COALESCE(NULL, 1, 2), IFNULL(NULL, 4), NULLIF(id, 1), Abs(-2), Round(1.26, 1), AVG(score), "
      "MIN(score)",
      "1,4,,2,1.3,10,10");
  // With unixepoch the id counts as seconds since 1970, so 1 is one second past midnight.
  ExpectItems(Fields()
                  .Date({"unixepoch"})
                  .SetField("id")
                  .Time({"unixepoch"})
                  .SetField("id")
                  .DateTime({"unixepoch"})
                  .SetField("id"),
              "DATE(id, 'unixepoch'), TIME(id, 'unixepoch'), DATETIME(id, 'unixepoch')",
              "1970-01-01,00:00:01,1970-01-01 00:00:01");
}

}  // namespace
}  // namespace duovex::persistence::sqlite
