#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "contracts/persistence/data_store.h"

// The five stored types, handled alike: their names, their texts and their typed store calls.
namespace duovex::persistence {

using contracts::NullableString;
using contracts::StoredValue;

// In the order of StoredValue's alternatives, which is also the order of look-up.
enum class ValueType { Int, Long, Float, String, Bool };
inline constexpr std::size_t kValueTypeCount = std::variant_size_v<StoredValue>;

inline ValueType TypeOf(const StoredValue& value) { return static_cast<ValueType>(value.index()); }

// The name that stored texts and reports use, such as "System.Int64".
std::string_view TypeName(ValueType type);

// The text from which ParseValue gets the value back exactly.
std::string TextForm(const StoredValue& value);
std::optional<StoredValue> ParseValue(ValueType type, std::string_view text);

// The typed read that goes with the type of `def`, and the typed write that goes with `value`.
StoredValue ReadTyped(contracts::IRDataStore& store, std::string_view key, const StoredValue& def);
void WriteTyped(contracts::IWDataStore& store, std::string_view key, const StoredValue& value,
                bool flush);

// 0, an empty text or false.
StoredValue ZeroOf(ValueType type);

// For a store that treats the five types alike: routes Interface's ten typed calls to two.
template <class Interface>
class UniformStore : public virtual Interface {
 public:
  float GetFloat(std::string_view key, float def = 0) override { return ReadAs(key, def); }
  std::int64_t GetLong(std::string_view key, std::int64_t def = 0) override {
    return ReadAs(key, def);
  }
  int GetInt(std::string_view key, int def = 0) override { return ReadAs(key, def); }
  NullableString GetNullableString(std::string_view key, NullableString def = {}) override {
    return ReadAs(key, def);
  }
  bool GetBool(std::string_view key, bool def = false) override { return ReadAs(key, def); }

  void SetFloat(std::string_view key, float value, bool flush = false) override {
    Write(key, value, flush);
  }
  void SetLong(std::string_view key, std::int64_t value, bool flush = false) override {
    Write(key, value, flush);
  }
  void SetInt(std::string_view key, int value, bool flush = false) override {
    Write(key, value, flush);
  }
  void SetNullableString(std::string_view key, const NullableString& value,
                         bool flush = false) override {
    Write(key, value, flush);
  }
  void SetBool(std::string_view key, bool value, bool flush = false) override {
    Write(key, value, flush);
  }

 protected:
  // The result must be of the same type as `def`.
  virtual StoredValue Read(std::string_view key, const StoredValue& def) = 0;
  virtual void Write(std::string_view key, const StoredValue& value, bool flush) = 0;

 private:
  template <class T>
  T ReadAs(std::string_view key, const T& def) {
    return std::get<T>(Read(key, def));
  }
};

}  // namespace duovex::persistence
