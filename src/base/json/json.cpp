/*
 * Reads whole documents through ParseTree and writes them by running a TreeSerializer to its end,
 * with both public writers sharing one loop.
 */
#include "base/json/json.h"

#include <istream>
#include <iterator>

#include "base/json/tree_parser.h"
#include "base/json/tree_serializer.h"

namespace duovex::base::json {
namespace {

std::string Write(const Value& value, bool human_readable) {
  std::string text;
  for (TreeSerializer serializer(value, text, human_readable); serializer.Step();) {
  }
  return text;
}

}  // namespace

Value Json::Deserialize(std::string_view json) { return ParseTree(json); }

Value Json::Deserialize(std::istream& reader) {
  // The stream is read to its end before parsing starts, so nothing after the first value is left
  // in it.
  return Deserialize(std::string(std::istreambuf_iterator(reader), {}));
}

std::string Json::Serialize(const Value& value) { return Write(value, false); }
std::string Json::SerializeHumanReadable(const Value& value) { return Write(value, true); }

}  // namespace duovex::base::json
