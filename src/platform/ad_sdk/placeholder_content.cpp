/*
 * Makes up custom content and answers clicks on it. Load sends two items from MakeItem, which also
 * records each item's loader and slot in items_, and HandleClick uses that record to address its
 * reply until the item is released.
 */
#include "platform/ad_sdk/placeholder_content.h"

#include <vector>

#include <openssl/evp.h>

#include "engine/core/runtime.h"
#include "platform/ad_sdk/ad_server.h"
#include "support/json.h"
#include "support/text.h"

namespace duovex::platform::ad_sdk {
namespace {

constexpr char kSeparator = '|';

std::string ToBase64(const std::string& bytes) {
  // Each started group of 3 bytes becomes 4 characters, so 10 bytes need 16. EVP_EncodeBlock also
  // writes a closing zero, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

}  // namespace

void PlaceholderContent::Load(const ContentLoader& loader, const std::string& slot) {
  const std::string id = std::to_string(loader.id);
  if (ConfiguredOutcome(AdFormat::CustomContent) != AdOutcome::fill) {
    return SendMessage("OnCustomContentFailedToLoad", {id, slot, "No fill"}, kSeparator);
  }
  SendMessage("OnCustomContentLoaded", {id, slot, MakeItem(loader, slot), MakeItem(loader, slot)},
              kSeparator);
}

std::string PlaceholderContent::MakeItem(const ContentLoader& loader, const std::string& slot) {
  const std::string id = std::to_string(++items_made_);
  // The slot is stored unaltered, so click messages carry the real name and not the underscored
  // one sent below.
  items_[id] = {loader.id, slot};
  const std::string payload = support::DumpJson(
      {{"title", "Placeholder item " + id}, {"url", "https://example.com/items/" + id}});
  // Colons divide the item's parts, so the slot must not contain one: the first item for home:top
  // starts with 1:home_top. Base64 hides the colons of the JSON.
  return support::Join({id, support::ReplaceAll(slot, ":", "_"), ToBase64(payload)}, ":");
}

void PlaceholderContent::HandleClick(const std::string& line_item_id, const std::string& url) {
  const auto item = items_.find(line_item_id);
  if (item == items_.end()) return;
  // A bar in the address would split the message into extra fields, so the copy sent here is
  // escaped while OpenUrl gets the original.
  std::vector<std::string> fields = {std::to_string(item->second.loader_id), item->second.slot,
                                     line_item_id, support::ReplaceAll(url, "|", "%7C")};
  if (support::IsHttpUrl(url)) {
    engine::Runtime::OpenUrl(url);
    return SendMessage("OnHandledClick", fields, kSeparator);
  }
  fields.push_back("Not a web address");
  SendMessage("OnFailedHandleClick", fields, kSeparator);
}

}  // namespace duovex::platform::ad_sdk
