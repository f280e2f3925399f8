#include "persistence/player_prefs_adapter.h"

#include <algorithm>
#include <utility>

#include "engine/io/preferences.h"
#include "framework/errors/exceptions.h"
#include "persistence/three_field_form.h"
#include "support/text.h"

namespace duovex::persistence {
namespace {

using engine::Preferences;
using enum ValueType;

constexpr std::string_view kDelimeter = "||";

std::string_view IndexName(ValueType type) {
  static constexpr std::string_view kNames[kValueTypeCount] = {
      "database_int_Keys", "database_long_Keys", "database_float_Keys", "database_string_Keys",
      "database_bool_Keys"};
  return kNames[static_cast<std::size_t>(type)];
}

// What the preferences are given for a value: an int, a float or a text.
StoredValue AsPreference(const StoredValue& value, bool only_use_strings) {
  if (TypeOf(value) == Long) return NullableString(EncodeThreeFields(value));
  const StoredValue plain =
      TypeOf(value) == Bool ? StoredValue(std::get<bool>(value) ? 1 : 0) : value;
  return only_use_strings ? NullableString(TextForm(plain)) : plain;
}

// Whether an entry of `kind` can be read as `type`. A float getter gives its fallback for a value
// of another kind and for one that is not a number, so two fallbacks tell.
bool HoldsKindOf(std::string_view entry, Preferences::Kind kind, ValueType type) {
  if (type == Float) return Preferences::GetFloat(entry, 0) == Preferences::GetFloat(entry, 1);
  return kind == (type == Int || type == Bool ? Preferences::Kind::Int : Preferences::Kind::Text);
}

[[noreturn]] void ThrowWrongType(std::string_view key) {
  throw framework::InvalidCastException("The key '" + std::string(key) + "' holds another type.");
}

}  // namespace

PlayerPrefsAdapter::PlayerPrefsAdapter(bool only_use_strings, std::string prefix)
    : only_use_strings_(only_use_strings), prefix_(std::move(prefix)) {}

KeyLists& PlayerPrefsAdapter::Lists() {
  if (!indexed_) {
    indexed_ = true;
    for (const ValueType type : {Float, Int, String, Bool, Long}) ReadIndex(type);
  }
  return keys_;
}

std::optional<StoredValue> PlayerPrefsAdapter::Get(std::string_view key,
                                                   const std::optional<StoredValue>& def) {
  const Entry entry = EntryName(key);
  // Texts, which most values are, are found and read in one look-up.
  std::optional<std::string> text = Preferences::FindString(entry);
  if (!text && !Preferences::HasKey(entry)) return def;
  ValueType type = String;
  if (const auto known = Lists().TypeOf(key)) {
    type = *known;
    logger_.Debug("'{0}' present in _typeLookupTable! Returning type: {1}", key, TypeName(type));
  }
  logger_.Debug("Getting object of type: {0} for Key: {1}", TypeName(type), key);

  if (type != String && type != Long) {
    if (def && TypeOf(*def) != type) ThrowWrongType(key);
    return ReadNumber(entry, type);
  }
  // A text may merely look like a three-field form: then it is just a text.
  StoredValue as_text = NullableString(text ? std::move(*text) : std::string());
  if (def == as_text) return as_text;
  if (auto decoded = DecodeThreeFields(*std::get<NullableString>(as_text))) return decoded;
  return as_text;
}

bool PlayerPrefsAdapter::HasKey(std::string_view key) {
  return Preferences::HasKey(EntryName(key));
}

void PlayerPrefsAdapter::Set(std::string_view key, const StoredValue& value) {
  logger_.Debug("Setting object of type: {0} for Key: {1}", TypeName(TypeOf(value)), key);
  Write(key, value, false);
}

void PlayerPrefsAdapter::Remove(std::string_view key) {
  for (std::size_t type = 0; type < kValueTypeCount; ++type)
    unwritten_[type] |= Lists().Unlist(static_cast<ValueType>(type), key);
  Preferences::DeleteKey(EntryName(key));
}

void PlayerPrefsAdapter::RemoveAll(const std::set<std::string, std::less<>>& keys) {
  for (std::size_t type = 0; type < kValueTypeCount; ++type)
    unwritten_[type] |= Lists().UnlistAll(static_cast<ValueType>(type), keys);
  for (const std::string& key : keys) Preferences::DeleteKey(EntryName(key));
}

void PlayerPrefsAdapter::DeleteAll() {
  indexed_ = true;
  keys_.Clear();
  unwritten_ = {};  // The index entries went with the rest.
  Preferences::DeleteAll();
}

std::vector<std::string> PlayerPrefsAdapter::GetKeys() { return Lists().All(); }

void PlayerPrefsAdapter::PersistData() {
  WriteIndexes();
  Preferences::Save();
}

StoredValue PlayerPrefsAdapter::Read(std::string_view key, const StoredValue& def) {
  if (!HasKey(key)) return def;
  if (TypeOf(def) == String) return NullableString(Preferences::GetString(EntryName(key)));
  if (TypeOf(def) != Long) return ReadNumber(EntryName(key), TypeOf(def));
  const StoredValue value = *Get(key, def);
  if (TypeOf(value) != Long) ThrowWrongType(key);
  return value;
}

void PlayerPrefsAdapter::Write(std::string_view key, const StoredValue& value, bool flush) {
  const StoredValue preference = AsPreference(value, only_use_strings_);
  ListKey(key, TypeOf(preference) == String ? String : TypeOf(value));
  if (const int* integer = std::get_if<int>(&preference)) {
    Preferences::SetInt(EntryName(key), *integer);
  } else if (const float* number = std::get_if<float>(&preference)) {
    Preferences::SetFloat(EntryName(key), *number);
  } else {
    Preferences::SetString(EntryName(key), TextForm(preference));
  }
  if (flush) PersistData();
}

// An int, a float or a bool.
StoredValue PlayerPrefsAdapter::ReadNumber(std::string_view entry, ValueType type) const {
  if (type == Bool) return ReadNumber(entry, Int) == StoredValue(1);
  if (!only_use_strings_) {
    if (type == Int) return Preferences::GetInt(entry);
    return Preferences::GetFloat(entry);
  }
  if (const auto value = ParseValue(type, Preferences::GetString(entry))) return *value;
  throw framework::FormatException("The entry '" + std::string(entry) +
                                   "' does not hold a number.");
}

void PlayerPrefsAdapter::ListKey(std::string_view key, ValueType type) {
  if (Lists().ListAs(key, type)) unwritten_[static_cast<std::size_t>(type)] = true;
}

void PlayerPrefsAdapter::ReadIndex(ValueType type) {
  const std::string index = Preferences::GetString(EntryName(IndexName(type)));
  const auto listed = support::SplitViews(index, kDelimeter);
  if (std::ranges::all_of(listed, [](std::string_view key) { return key.empty(); })) return;
  logger_.Debug("Reading in keys from PlayerPrefs for type '{0}': {1}", TypeName(type), index);
  // What the index lists but the list leaves out has the index entry written again.
  const auto drop = [&] { unwritten_[static_cast<std::size_t>(type)] = true; };
  keys_.Reserve(type, listed.size());
  for (const std::string_view key : listed) {
    if (key.empty()) continue;
    logger_.Debug("Checking key: {0}", key);
    const Entry entry = EntryName(key);
    const auto kind = Preferences::KindOf(entry);
    if (!kind) {
      drop();
      continue;
    }
    if (!only_use_strings_ && !HoldsKindOf(entry, *kind, type)) {
      logger_.Warn("The stored value '{0}' is no {1}, and is ignored.", key, TypeName(type));
      drop();
      continue;
    }
    if (!keys_.List(key, type)) {  // Listed twice.
      drop();
      continue;
    }
    logger_.Debug("Adding key: {0}, to store for {1}", key, TypeName(type));
  }
}

void PlayerPrefsAdapter::WriteIndexes() {
  // Until the indexes are read, no list has changed.
  if (!indexed_) return;
  for (const ValueType type : {Int, Long, Float, String, Bool}) {
    if (!std::exchange(unwritten_[static_cast<std::size_t>(type)], false)) continue;
    const Entry entry = EntryName(IndexName(type));
    if (keys_.Empty(type)) {
      Preferences::DeleteKey(entry);
      continue;
    }
    logger_.Debug("Saving all keys of type {0} to disk!", TypeName(type));
    const std::string index = keys_.Joined(type, kDelimeter);
    logger_.Debug("Writing type {0}: {1}", TypeName(type), index);
    Preferences::SetString(entry, index);
  }
}

}  // namespace duovex::persistence
