#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "support/ordered_map.h"

// The two halves of a typed key-value store, and the back ends that the persistency service writes
// through.
namespace duovex::contracts {

using NullableString = std::optional<std::string>;

// The five types that can be stored. No type is ever converted into another.
using StoredValue = std::variant<int, std::int64_t, float, NullableString, bool>;

// Each typed read gives `def` when the key holds nothing of that type.
class IRDataStore {
 public:
  virtual ~IRDataStore() = default;

  // The value as the type it was stored with.
  virtual std::optional<StoredValue> Get(std::string_view key,
                                         const std::optional<StoredValue>& def = {}) = 0;
  virtual bool HasKey(std::string_view key) = 0;

  virtual float GetFloat(std::string_view key, float def = 0) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t def = 0) = 0;
  virtual int GetInt(std::string_view key, int def = 0) = 0;
  virtual NullableString GetNullableString(std::string_view key, NullableString def = {}) = 0;
  virtual bool GetBool(std::string_view key, bool def = false) = 0;

  // For callers to whom a null text is an empty one.
  std::string GetString(std::string_view key, std::string_view def = "") {
    return GetNullableString(key, std::string(def)).value_or("");
  }
};

// A write with `flush`, like PersistData, makes everything written so far durable.
class IWDataStore {
 public:
  virtual ~IWDataStore() = default;

  // Stores the value under its own type, without flushing.
  virtual void Set(std::string_view key, const StoredValue& value) = 0;

  virtual void SetFloat(std::string_view key, float value, bool flush = false) = 0;
  virtual void SetLong(std::string_view key, std::int64_t value, bool flush = false) = 0;
  virtual void SetInt(std::string_view key, int value, bool flush = false) = 0;
  virtual void SetNullableString(std::string_view key, const NullableString& value,
                                 bool flush = false) = 0;
  virtual void SetBool(std::string_view key, bool value, bool flush = false) = 0;

  void SetString(std::string_view key, std::string_view value, bool flush = false) {
    SetNullableString(key, std::string(value), flush);
  }

  virtual void Remove(std::string_view key) = 0;
  // The same for many keys; a back end may do it in one pass.
  virtual void RemoveAll(const std::set<std::string, std::less<>>& keys) {
    for (const std::string& key : keys) Remove(key);
  }
  virtual void DeleteAll() = 0;
  virtual std::vector<std::string> GetKeys() = 0;
  virtual void PersistData() = 0;
};

// A back end.
class IDataStoreAdapter : public IWDataStore, public IRDataStore {
 public:
  // The dotted name that logs show.
  virtual std::string_view ClassName() const = 0;
};

using AdapterPayload = support::OrderedMap<std::string, std::string>;

// A back end on trial: it is written like the others but never loaded from, and its reads are
// compared with the store's.
class IDataStoreAdapterFuture : public virtual IDataStoreAdapter {
 public:
  virtual std::string Name() const = 0;

  // Adds this back end's view of the key to the report of a disagreement.
  virtual void FillPayloadForKey(std::string_view key, AdapterPayload& payload) = 0;
};

}  // namespace duovex::contracts
