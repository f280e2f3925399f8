#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json/value.h"

// The JSON documents that the debug menu reads. Whatever is wrong with one is an error in the log.
namespace duovex::ads::engine::debug {

struct MenuDocuments {
  // Those in the assets' "ad_debug" folder.
  static MenuDocuments Shipped();

  std::string slot_tree;
  std::string plumo_config_android;
  std::string plumo_config_ios;
};

// Nested objects. One with an "ad_slot_name" is a leaf, whose "type" names its test screen.
class SlotTree {
 public:
  explicit SlotTree(const std::string& json);

  // A name that the tree lacks is passed over. Null when something on the way is no object.
  const base::json::Map* NodeAt(const std::vector<std::string>& path) const;

 private:
  std::optional<base::json::Map> root_;
};

// The ad exchange's configuration with "plumo_host" set to its "plumo_host_production".
std::string WithProductionHost(const std::string& plumo_config);

}  // namespace duovex::ads::engine::debug
