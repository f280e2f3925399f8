/*
 * Stores a set of values as one prefixed entry each, plus an index entry that joins their plain
 * keys with "||". Reading goes by the index, so an entry that it does not list is not found.
 * Writing removes the entries that are no longer wanted, stores the others and puts the new index
 * down last.
 */
#include "services/config/net_config_cache.h"

#include <set>
#include <vector>

#include "engine/core/console.h"
#include "support/text.h"

namespace duovex::services {
namespace {

const std::string kStoragePrefix = "NetCfg_";
const std::string kKeyStorageId = "KeyData";
constexpr char kKeyDelimiter[] = "||";
// The store's own index marks the end of each key with this.
constexpr char kStoreIndexMark[] = "#T#";

// A key that ends or begins with part of a separator would run into it.
bool CanBeCached(const std::string& key) {
  // The index's own name is refused because the index would overwrite that value. The added bars
  // catch a key such as "a|", which joined with "b" gives "a|||b" and would be split in the wrong
  // place.
  return !key.empty() && key != kKeyStorageId &&
         !support::Contains("|" + key + "|", kKeyDelimiter) &&
         !support::Contains(key + "#", kStoreIndexMark);
}

}  // namespace

NetConfigValues ReadNetConfigCache(contracts::IPersistencyService& store) {
  NetConfigValues values;
  const std::string index = store.GetString(kStoragePrefix + kKeyStorageId);
  for (const std::string& key : support::SplitNonEmpty(index, kKeyDelimiter)) {
    // A key that is listed but has no entry is left out, and not returned as "ERROR".
    if (store.HasKey(kStoragePrefix + key))
      values.Set(key, store.GetString(kStoragePrefix + key, "ERROR"));
  }
  return values;
}

void WriteNetConfigCache(contracts::IPersistencyService& store, const NetConfigValues& values) {
  // Collected while the old index is still there, as it is the list of what was stored before.
  std::set<std::string, std::less<>> gone;
  for (const std::string& key :
       support::SplitNonEmpty(store.GetString(kStoragePrefix + kKeyStorageId), kKeyDelimiter)) {
    if (!values.Contains(key)) gone.insert(kStoragePrefix + key);
  }
  store.RemoveAll(gone);
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) {
    if (!CanBeCached(key)) {
      engine::Console::LogWarning("[NetConfig] The key '" + key + "' cannot be cached.");
      continue;
    }
    store.SetString(kStoragePrefix + key, value);
    keys.push_back(key);
  }
  store.SetString(kStoragePrefix + kKeyStorageId, support::Join(keys, kKeyDelimiter));
}

}  // namespace duovex::services
