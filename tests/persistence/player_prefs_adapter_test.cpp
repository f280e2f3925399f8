#include "persistence/player_prefs_adapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "support/files.h"
#include "tests/support/engine_harness.h"

namespace duovex::persistence {
namespace {

using engine::Preferences;
using testing::ElementsAre;

class PlayerPrefsAdapterTest : public testing::Test {
 protected:
  test::EngineHarness harness;
};

TEST_F(PlayerPrefsAdapterTest, KeepsItsStoredFormat) {
  PlayerPrefsAdapter prefs;
  prefs.SetLong("highscore", 1500);
  prefs.SetString("name", "a");
  prefs.SetInt("space", 2);
  prefs.SetFloat("gone", 1, true);
  prefs.Remove("gone");
  prefs.SetBool("on", true, true);
  // A pause waits for the frame's write.
  harness.Step();
  harness.Minimize();

  const auto file = support::ReadFile(harness.DataFolder() / "preferences.json");
  EXPECT_EQ(nlohmann::json::parse(file.value()), nlohmann::json::parse(R"({
      "highscore": "1500#T#System.Int64#T#core", "name": "a", "space": 2, "on": 1,
      "database_int_Keys": "space", "database_string_Keys": "highscore||name",
      "database_bool_Keys": "on"})"));

  Preferences::SetString("highscore", "-7#T#System.Int64#T#another library, Version=4");
  EXPECT_EQ(prefs.GetLong("highscore"), -7);
  EXPECT_THROW(prefs.GetLong("name"), framework::InvalidCastException);
  EXPECT_THROW(prefs.Get("space", true), framework::InvalidCastException);
}

TEST_F(PlayerPrefsAdapterTest, LoadsOnlyIndexedKeysThatStillHaveAValue) {
  PlayerPrefsAdapter prefs;
  Preferences::SetInt("foreign", 1);
  prefs.SetInt("kept", 1);
  prefs.SetInt("removed", 1, true);
  prefs.Remove("removed");
  prefs.SetInt("unflushed", 1);
  harness.Step();
  harness.Kill();
  harness.Launch();

  PlayerPrefsAdapter reloaded;
  EXPECT_THAT(reloaded.GetKeys(), ElementsAre("kept"));
  reloaded.DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("foreign"));
}

// An index is written again at a flush once its list has changed: by a key listed or removed, or by
// entries that the load passed over.
TEST_F(PlayerPrefsAdapterTest, AnIndexFollowsEveryChangeOfItsList) {
  Preferences::SetString("a", "1");
  Preferences::SetString("b", "2");
  Preferences::SetString("database_string_Keys", "a||gone||b||a");
  PlayerPrefsAdapter prefs;
  EXPECT_THAT(prefs.GetKeys(), ElementsAre("a", "b"));
  prefs.PersistData();
  EXPECT_EQ(Preferences::GetString("database_string_Keys"), "a||b");
  prefs.SetString("c", "3", true);
  EXPECT_EQ(Preferences::GetString("database_string_Keys"), "a||b||c");
  prefs.RemoveAll({"a", "c"});
  prefs.PersistData();
  EXPECT_EQ(Preferences::GetString("database_string_Keys"), "b");
  prefs.Remove("b");
  prefs.PersistData();
  EXPECT_FALSE(Preferences::HasKey("database_string_Keys"));
}

TEST_F(PlayerPrefsAdapterTest, StringsOnlyModeStoresExactTextsBehindItsPrefix) {
  PlayerPrefsAdapter prefs(true, "p_");
  prefs.SetFloat("f", 1.f / 3);
  prefs.SetBool("b", true);
  prefs.SetString("s", "abc");
  prefs.SetInt("i", -4, true);
  EXPECT_EQ(Preferences::GetString("p_database_string_Keys"), "f||b||s||i");
  EXPECT_EQ(Preferences::GetString("p_f"), "0.333333343");
  EXPECT_EQ(prefs.GetFloat("f"), 1.f / 3);
  EXPECT_TRUE(prefs.GetBool("b"));
  EXPECT_EQ(prefs.Get("i"), StoredValue("-4"));
  EXPECT_THROW(prefs.GetInt("s"), framework::FormatException);
}

// A store made only to read values by name, as the start does to learn the player, leaves the
// indexes alone: it reads them when first asked for its keys, and sees them as they are then.
TEST_F(PlayerPrefsAdapterTest, ReadsTheIndexesWhenFirstNeeded) {
  PlayerPrefsAdapter early;
  PlayerPrefsAdapter writer;
  writer.SetString("player", "p1");
  writer.SetLong("score", 9, true);
  EXPECT_EQ(early.GetString("player"), "p1");
  EXPECT_THAT(early.GetKeys(), ElementsAre("player", "score"));
  EXPECT_EQ(early.Get("score"), StoredValue(std::int64_t{9}));
}

}  // namespace
}  // namespace duovex::persistence
