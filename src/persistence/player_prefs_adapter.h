#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/data_store.h"
#include "framework/logging/logger.h"
#include "persistence/key_lists.h"
#include "persistence/stored_values.h"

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

  // The name of a key's entry: the key itself, or the prefix and the key. It must not outlive the
  // key, and is built only when there is a prefix.
  class Entry {
   public:
    Entry(std::string_view prefix, std::string_view key)
        : built_(prefix.empty() ? std::string() : std::string(prefix).append(key)),
          name_(prefix.empty() ? key : built_) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    operator std::string_view() const { return name_; }

   private:
    std::string built_;
    std::string_view name_;
  };
  Entry EntryName(std::string_view key) const { return Entry(prefix_, key); }
  KeyLists& Lists();
  StoredValue ReadNumber(std::string_view entry, ValueType type) const;
  void ListKey(std::string_view key, ValueType type);
  void ReadIndex(ValueType type);
  void WriteIndexes();

  framework::Logger& logger_ = framework::Logger::Factory::Create(kClassName);
  bool only_use_strings_;
  std::string prefix_;
  bool indexed_ = false;
  KeyLists keys_;  // The indexes' lists, and the index each key was last listed in.
  // The lists that differ from their index entries.
  std::array<bool, kValueTypeCount> unwritten_{};
};

}  // namespace duovex::persistence
