#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/json/json_reader.h"
#include "support/ordered_map.h"

// Containers whose elements a function of the caller's reads. JSON null gives nothing.
namespace duovex::base::json {

template <class Parser, class Element = std::invoke_result_t<Parser, JsonReader&>>
std::optional<std::vector<Element>> ParseList(JsonReader& reader, Parser parser) {
  if (!reader.ReadArrayStart()) return std::nullopt;
  std::vector<Element> list;
  for (bool more = reader.ReadArrayInitial(); more; more = reader.ReadArrayNext()) {
    list.push_back(std::invoke(parser, reader));
  }
  return list;
}

template <class Parser, class Element = std::invoke_result_t<Parser, JsonReader&>>
std::optional<support::OrderedMap<std::string, Element>> ParseDictionary(JsonReader& reader,
                                                                         Parser parser) {
  if (!reader.ReadObjectStart()) return std::nullopt;
  support::OrderedMap<std::string, Element> map;
  while (const auto key = reader.ReadKey()) {
    Element element = std::invoke(parser, reader);
    map.Set(key->ToString(), std::move(element));
  }
  return map;
}

}  // namespace duovex::base::json
