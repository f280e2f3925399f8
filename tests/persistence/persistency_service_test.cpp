/*
 * Drives a PersistencyService through writes, restarts, removals and listeners, first over each
 * real back end and then over hand-made ones that throw or keep a record. The typed fixture boots
 * a store on a new adapter, and its Restart ends that store, restarts the harness and boots
 * another, so later reads depend on what was stored. The fault tests build their own stores and
 * hold on to the adapters, to compare the store's answers with what a back end holds.
 */
#include "persistence/persistency_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/player_prefs_adapter.h"
#include "persistence/sqlite/sqlite_prefs_adapter.h"
#include "tests/support/engine_harness.h"

namespace duovex::persistence {
namespace {

using testing::ElementsAre;

// The store over each real back end.
template <class BackEnd>
class PersistencyServiceTest : public testing::Test {
 protected:
  PersistencyServiceTest() { Boot(); }

  // emplace replaces the former service and returns the new one, which loads the back end's values
  // in Awake.
  void Boot() { store.emplace(PersistencyService::Adapters{std::make_shared<BackEnd>()}).Awake(); }
  void Restart() {
    store->Destroy();
    harness.Restart();
    Boot();
  }

  // Declared before the store, so it is up when the constructor boots and outlives the service.
  test::EngineHarness harness;
  std::optional<PersistencyService> store;
};

using BackEnds = testing::Types<PlayerPrefsAdapter, sqlite::SqlitePrefsAdapter>;
TYPED_TEST_SUITE(PersistencyServiceTest, BackEnds);

TYPED_TEST(PersistencyServiceTest, EveryTypeSurvivesRestarts) {
  // Values that are easily taken for another type: -5 would fit an int, 2.f has no fraction and
  // "42" is a text. The last four resemble the tagged text in which PlayerPrefsAdapter keeps a
  // long, as in 1500#T#System.Int64#T#core, but each departs from that form and must come back as
  // the same text.
  const std::pair<std::string, StoredValue> values[] = {
      {"int", INT32_MIN},
      {"long", std::int64_t{INT64_MAX}},
      {"small long", std::int64_t{-5}},
      {"float", 1.5f},
      {"whole float", 2.f},
      {"yes", true},
      {"no", false},
      {"it's \"text\"", "größe'); DROP TABLE KeyValuePair; --"},
      {"empty", ""},
      {"digits", "42"},
      {"marked", "a#T#b"},
      {"unknown type", "1#T#System.Decimal#T#x"},
      {"not a long", "x#T#System.Int64#T#x"},
      {"four fields", "1#T#System.Int64#T#x#T#y"},
  };
  for (const auto& [key, value] : values) WriteTyped(*this->store, key, value, false);
  this->Restart();
  // The second restart shows that a boot which only loads leaves the stored data intact.
  this->Restart();

  for (const auto& [key, value] : values) {
    EXPECT_EQ(this->store->Get(key), value) << key;
    EXPECT_EQ(ReadTyped(*this->store, key, ZeroOf(TypeOf(value))), value) << key;
  }
  // An equal count means that no key is listed twice and that no bookkeeping entry of a back end
  // shows up as a key.
  EXPECT_EQ(this->store->GetKeys().size(), std::size(values));
  EXPECT_THAT(this->harness.Log().Problems(), testing::IsEmpty());
}

TYPED_TEST(PersistencyServiceTest, NoTypeIsConvertedAndTheFirstBucketWins) {
  // This refers to the optional, not to the service inside, so it stays valid when Restart puts a
  // new service there.
  auto& store = this->store;
  store->SetLong("score", 5);
  // The stored 5 would fit an int, yet a read of another type gets the default and a log line.
  EXPECT_EQ(store->GetInt("score", -1), -1);
  EXPECT_TRUE(this->harness.Log().Contains(
      "failed for score. Actual Type: System.Int64 Wanted Type: System.Int32"));

  // The key now sits in two buckets. The int one is found first, so GetString meets the wrong type
  // and gives the default, while GetKeys lists the key once for each bucket.
  store->SetInt("both", 1);
  store->SetString("both", "text");
  EXPECT_EQ(store->GetString("both", "default"), "default");
  EXPECT_THAT(store->GetKeys(), ElementsAre("both", "score", "both"));

  store->SetNullableString("null", std::nullopt);
  EXPECT_EQ(store->GetNullableString("null", "x"), std::nullopt);
  store->SetFloat("third", 1.f / 3);
  // 1.f / 3 is about 0.33333334; the store keeps seven digits of it, which makes a different
  // float.
  EXPECT_EQ(store->GetFloat("third"), 0.3333333f);

  this->Restart();
  EXPECT_EQ(store->GetInt("both"), 1);
}

TYPED_TEST(PersistencyServiceTest, RemovalsAndWritesAfterDestroyLast) {
  auto& store = this->store;
  store->SetInt("wiped", 1, true);
  store->DeleteAll();
  store->SetInt("removed", 1, true);
  store->Remove("removed");
  store->Destroy();
  store->SetBool("late", true, true);
  // The fixture's Restart would call Destroy again after the late write, so its other two steps
  // are taken by hand.
  this->harness.Restart();
  this->Boot();
  EXPECT_THAT(store->GetKeys(), ElementsAre("late"));
}

TYPED_TEST(PersistencyServiceTest, ListenersHearWritesOnly) {
  auto& store = this->store;
  std::string heard;
  const contracts::OnKeyChangedEvent twice = [&](auto& key, auto& value) {
    heard += key + "=" + TextForm(value) + " ";
  };
  store->AddListener("k", twice);
  store->AddListener("k", twice);
  {
    // The connection ends with this block, before the first write, so the failing listener must
    // not run.
    const support::ScopedConnection ended = store->AddListener("k", [](auto&, auto&) { FAIL(); });
  }
  store->SetInt("k", 1);
  store->SetInt("other", 2);
  store->Remove("k");
  store->DeleteAll();
  // Removing takes away one of the two equal registrations; the other still hears the next write,
  // hence a single "k=True".
  store->RemoveListener("k", twice);
  store->Set("k", true);
  EXPECT_EQ(heard, "k=1 k=1 k=True ");
}

// Throws on reads and writes of values, but answers HasKey and GetKeys as an empty store would.
struct BrokenAdapter : UniformStore<contracts::IDataStoreAdapterFuture> {
  std::string_view ClassName() const override { return "Broken"; }
  std::string Name() const override { return "Broken"; }
  void FillPayloadForKey(std::string_view, contracts::AdapterPayload&) override {}
  std::optional<StoredValue> Get(std::string_view, const std::optional<StoredValue>&) override {
    return Fail();
  }
  StoredValue Read(std::string_view, const StoredValue&) override { return Fail(); }
  void Write(std::string_view, const StoredValue&, bool) override { Fail(); }
  void Set(std::string_view, const StoredValue&) override { Fail(); }
  bool HasKey(std::string_view) override { return false; }
  void Remove(std::string_view) override { Fail(); }
  void DeleteAll() override { Fail(); }
  std::vector<std::string> GetKeys() override { return {}; }
  void PersistData() override { Fail(); }
  // The int return type lets "return Fail();" compile where a StoredValue or an optional of it is
  // due; no value is ever returned.
  static int Fail() { throw framework::IOException("broken"); }
};

TEST(PersistencyServiceFaultTest, ABrokenBackEndIsLoggedAndPassedOver) {
  test::EngineHarness harness;
  const auto prefs = std::make_shared<PlayerPrefsAdapter>();
  // The broken back end comes first, so prefs is reached only if the store carries on after a
  // failure.
  PersistencyService store({std::make_shared<BrokenAdapter>(), prefs});
  store.DeleteAll();
  store.Remove("k");
  store.SetInt("k", 3);
  store.PersistData();
  EXPECT_EQ(store.GetInt("k"), 3);
  EXPECT_EQ(prefs->GetInt("k"), 3);
  // One line each for DeleteAll, Remove, SetInt and PersistData.
  EXPECT_EQ(
      harness.Log().Count("while writing: 'broken' when execution a command. Adapter: Broken"), 4);
  EXPECT_EQ(harness.Log().Count("while reading: 'broken'"), 1);
  // Unlike the typed setters, the untyped Set lets the back end's exception through to the caller.
  EXPECT_THROW(store.Set("k", 4), framework::IOException);
}

// A back end in memory that records which keys it was given.
struct MemoryAdapter : UniformStore<contracts::IDataStoreAdapter> {
  std::string_view ClassName() const override { return "Memory"; }
  std::optional<StoredValue> Get(std::string_view key,
                                 const std::optional<StoredValue>& def) override {
    const auto held = values.find(key);
    return held == values.end() ? def : std::optional(held->second);
  }
  // The default is always a value here, so the optional from Get is never empty.
  StoredValue Read(std::string_view key, const StoredValue& def) override { return *Get(key, def); }
  void Write(std::string_view key, const StoredValue& value, bool) override { Set(key, value); }
  void Set(std::string_view key, const StoredValue& value) override {
    // Write passes through here too, whereas tests that fill values directly leave no trace in
    // this list.
    given.emplace_back(key);
    values.insert_or_assign(std::string(key), value);
  }
  bool HasKey(std::string_view key) override { return values.contains(key); }
  void Remove(std::string_view key) override { values.erase(std::string(key)); }
  void DeleteAll() override { values.clear(); }
  std::vector<std::string> GetKeys() override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  void PersistData() override {}

  // The transparent comparison lets find and contains take a string_view without building a
  // string.
  std::map<std::string, StoredValue, std::less<>> values;
  std::vector<std::string> given;
};

TEST(PersistencyServiceFaultTest, LoadingWritesNoBackEndItsOwnValues) {
  test::EngineHarness harness;
  const auto only = std::make_shared<MemoryAdapter>();
  only->values = {{"a", 1}, {"b", "text"}};
  PersistencyService alone({only});
  alone.Awake();
  EXPECT_EQ(alone.GetInt("a"), 1);
  EXPECT_EQ(alone.GetString("b"), "text");
  EXPECT_THAT(only->given, testing::IsEmpty());

  // Two back ends still end up holding the same values.
  const auto first = std::make_shared<MemoryAdapter>();
  const auto second = std::make_shared<MemoryAdapter>();
  first->values = {{"a", 1}, {"both", 1}};
  second->values = {{"b", 2}, {"both", 2}};
  PersistencyService store({first, second});
  store.Awake();
  EXPECT_EQ(first->values, second->values);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetInt("b"), 2);
  // Which back end wins for "both" is left open; the store and the back ends only have to agree.
  EXPECT_EQ(StoredValue(store.GetInt("both")), first->values.at("both"));
}

TEST(PersistencyServiceFaultTest, AnAddedBackEndIsSynchronisedBothWays) {
  test::EngineHarness harness;
  const auto added = std::make_shared<PlayerPrefsAdapter>(false, "added_");
  added->SetInt("theirs", 1);
  PersistencyService store({});
  store.SetInt("ours", 2);
  // Adding copies both ways: "theirs" becomes readable in the store, and "ours" reaches the
  // adapter as 2.
  store.AddDatabase(added);
  EXPECT_EQ(store.GetInt("theirs"), 1);
  store.RemoveDatabase(added);
  store.SetInt("ours", 3);
  // Still 2, since the write of 3 came after the back end was removed.
  EXPECT_EQ(added->GetInt("ours"), 2);
}

}  // namespace
}  // namespace duovex::persistence
