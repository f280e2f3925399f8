/*
 * Reads the debug menu's JSON and keeps going when a document is bad. ReadObject is the common
 * entry: it logs what is wrong and returns nullopt, which SlotTree keeps as an empty root and
 * WithProductionHost answers by handing back its input. Callers therefore never see a parsing
 * exception from here.
 */
#include "ads/engine/debug/menu/menu_documents.h"

#include <exception>
#include <utility>

#include "base/json/json.h"
#include "engine/core/console.h"
#include "engine/io/resources.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {
namespace {

using base::json::Json;
using base::json::Map;
using base::json::Value;
using duovex::engine::Console;

std::optional<Map> ReadObject(const std::string& json, const char* what) {
  try {
    Value value = Json::Deserialize(json);
    // The map is moved out of the local value, which spares a copy of the whole document.
    if (Map* map = value.As<Map>()) return std::move(*map);
    Console::LogError(support::Format("The {0} is not a JSON object.", what));
  } catch (const std::exception& error) {
    Console::LogError(support::Format("The {0} cannot be read: {1}", what, error));
  }
  return std::nullopt;
}

}  // namespace

MenuDocuments MenuDocuments::Shipped() {
  const auto read = [](const std::string& name) {
    // A missing resource becomes an empty text here and is reported later, when that text is
    // parsed.
    return duovex::engine::Resources::Read("ad_debug/" + name + ".json").value_or("");
  };
  return {read("ad_slots"), read("plumo_android"), read("plumo_ios")};
}

SlotTree::SlotTree(const std::string& json) : root_(ReadObject(json, "slot tree")) {}

// Walks down from the root by name. With a path of "ad_slots", "Custom", "x" and no "x" in the
// tree, the result is the node of "Custom". The pointer leads into root_, so it must not outlive
// this tree.
const Map* SlotTree::NodeAt(const std::vector<std::string>& path) const {
  if (!root_) return nullptr;
  const Map* node = &*root_;
  for (const std::string& name : path) {
    // As gives null for a child that is no object, which ends the walk with a null result.
    if (const Value* child = node->Find(name)) node = child->As<Map>();
    if (!node) {
      Console::LogError(support::Format("'{0}' in the slot tree is not a JSON object.", name));
      break;
    }
  }
  return node;
}

std::string WithProductionHost(const std::string& plumo_config) {
  std::optional<Map> config = ReadObject(plumo_config, "Plumo configuration");
  if (!config) return plumo_config;
  const Value* host = config->Find("plumo_host_production");
  if (!host) {
    Console::LogError("The Plumo configuration has no plumo_host_production.");
    return plumo_config;
  }
  config->Set("plumo_host", *host);
  return Json::Serialize(std::move(*config));
}

}  // namespace duovex::ads::engine::debug
