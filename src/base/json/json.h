#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "base/json/value.h"

namespace duovex::base::json {

// Whole documents to and from trees.
class Json {
 public:
  // The text's first value. Commas are optional, and most malformed input gives null; a bad number
  // or \u escape throws FormatError or std::overflow_error.
  static Value Deserialize(std::string_view json);
  static Value Deserialize(std::istream& reader);

  static std::string Serialize(const Value& value);
  // Objects are broken over lines and indented with tabs.
  static std::string SerializeHumanReadable(const Value& value);
};

// Gives a map a readable text form, for logging.
struct JsonToStringWrapper {
  std::string ToString() const { return Json::SerializeHumanReadable(json); }

  Map json;
};

}  // namespace duovex::base::json
