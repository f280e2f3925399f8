#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/ad_sdk/config_objects.h"

namespace duovex::platform::ad_sdk {

struct ContentLoader : SdkObject {};

// The stand-in's custom content: two made-up line items for each load.
class PlaceholderContent {
 public:
  void Load(const ContentLoader& loader, const std::string& slot);
  void Release(const std::string& line_item_id) { items_.erase(line_item_id); }

  // Opens an http or https address and tells the item's loader; any other address fails.
  void HandleClick(const std::string& line_item_id, const std::string& url);

 private:
  struct Item {
    std::int32_t loader_id;
    std::string slot;
  };

  std::string MakeItem(const ContentLoader& loader, const std::string& slot);

  int items_made_ = 0;
  std::map<std::string, Item> items_;
};

}  // namespace duovex::platform::ad_sdk
