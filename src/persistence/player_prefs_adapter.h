#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contracts/persistence/data_store.h"
#include "framework/logging/logger.h"
#include "persistence/stored_values.h"
#include "support/ordered_map.h"
#include "support/text_map.h"

namespace duovex::persistence {

// The back end over the engine's player preferences. These cannot list their entries, so it keeps
// one index entry of keys for each type, rewritten at a flush once its list has changed; only
// indexed keys are ever loaded. The indexes are read when first needed, so that a store made to
// read a few values by name does not go through every key. Bools are stored as 1 and 0, longs as
// three-field texts in the text index.
class PlayerPrefsAdapter final : public UniformStore<contracts::IDataStoreAdapter> {
 public:
  static constexpr std::string_view kClassName =
      "KelvraGames.Framework.Services.Persistence.Adapters.PlayerPrefsAdapter";

  // With `only_use_strings` every value is stored as a text, and loads as one. `prefix` goes in
  // front of every entry's name.
  explicit PlayerPrefsAdapter(bool only_use_strings = false, std::string prefix = "");

  std::string_view ClassName() const override { return kClassName; }

  std::optional<StoredValue> Get(std::string_view key,
                                 const std::optional<StoredValue>& def = {}) override;
  bool HasKey(std::string_view key) override;
  void Set(std::string_view key, const StoredValue& value) override;
  void Remove(std::string_view key) override;
  void RemoveAll(const std::set<std::string, std::less<>>& keys) override;
  // Deletes every preference, also those that this back end did not write.
  void DeleteAll() override;
  std::vector<std::string> GetKeys() override;
  void PersistData() override;

 private:
  // Throws when the stored entry cannot be read as the type of `def`.
  StoredValue Read(std::string_view key, const StoredValue& def) override;
  void Write(std::string_view key, const StoredValue& value, bool flush) override;

  std::string EntryName(std::string_view key) const { return prefix_ + std::string(key); }
  // The keys listed in one index, in their order there.
  using KeyList = support::OrderedMap<std::string, std::monostate>;

  KeyList& KeysOf(ValueType type) { return Indexes()[static_cast<std::size_t>(type)]; }
  std::array<KeyList, kValueTypeCount>& Indexes();
  StoredValue ReadNumber(const std::string& entry, ValueType type) const;
  void ListKey(std::string_view key, ValueType type);
  void ReadIndex(ValueType type);
  void WriteIndexes();

  framework::Logger& logger_ = framework::Logger::Factory::Create(kClassName);
  bool only_use_strings_;
  std::string prefix_;
  bool indexed_ = false;
  std::array<KeyList, kValueTypeCount> keys_;
  // The lists that differ from their index entries.
  std::array<bool, kValueTypeCount> unwritten_{};
  support::TextMap<ValueType> types_;  // The index each key was last listed in.
};

}  // namespace duovex::persistence
