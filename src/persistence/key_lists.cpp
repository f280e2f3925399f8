#include "persistence/key_lists.h"

#include <algorithm>
#include <utility>

namespace duovex::persistence {

bool KeyLists::List(std::string_view key, ValueType type) {
  return Append(*keys_.try_emplace(std::string(key), Key{type}).first, type);
}

bool KeyLists::ListAs(std::string_view key, ValueType type) {
  auto& entry = *keys_.try_emplace(std::string(key), Key{type}).first;
  entry.second.type = type;
  return Append(entry, type);
}

bool KeyLists::Append(Keys::value_type& entry, ValueType type) {
  bool& listed = entry.second.listed[static_cast<std::size_t>(type)];
  if (listed) return false;
  ListOf(type).push_back(&entry);
  listed = true;
  return true;
}

bool KeyLists::Unlist(ValueType type, std::string_view key) {
  const auto found = keys_.find(key);
  if (found == keys_.end()) return false;
  bool& listed = found->second.listed[static_cast<std::size_t>(type)];
  if (!listed) return false;
  std::erase(ListOf(type), &*found);
  listed = false;
  return true;
}

bool KeyLists::UnlistAll(ValueType type, const std::set<std::string, std::less<>>& keys) {
  return std::erase_if(ListOf(type), [&](Keys::value_type* entry) {
           if (!keys.contains(entry->first)) return false;
           entry->second.listed[static_cast<std::size_t>(type)] = false;
           return true;
         }) > 0;
}

void KeyLists::Clear() {
  lists_ = {};
  keys_.clear();
}

std::optional<ValueType> KeyLists::TypeOf(std::string_view key) const {
  const auto found = keys_.find(key);
  if (found == keys_.end()) return std::nullopt;
  return found->second.type;
}

std::string KeyLists::Joined(ValueType type, std::string_view separator) const {
  std::string joined;
  bool first = true;
  for (const auto* entry : ListOf(type)) {
    if (!std::exchange(first, false)) joined += separator;
    joined += entry->first;
  }
  return joined;
}

std::vector<std::string> KeyLists::All() const {
  std::vector<std::string> all;
  for (const Sequence& list : lists_) {
    for (const auto* entry : list) all.push_back(entry->first);
  }
  return all;
}

void KeyLists::Reserve(ValueType type, std::size_t more) {
  keys_.reserve(keys_.size() + more);
  ListOf(type).reserve(ListOf(type).size() + more);
}

}  // namespace duovex::persistence
