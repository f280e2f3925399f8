#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/json_fragment.h"
#include "base/json/json_reader.h"

// JSON Patch (RFC 6902) as records. Paths are not interpreted, and nothing here applies a patch.
namespace duovex::base::json {

struct JsonPatchOperation {
  enum class Kind { Add, Remove, Replace, Copy, Move, Test };

  // Nothing for JSON null. An unknown "op" throws std::runtime_error.
  static std::optional<JsonPatchOperation> Parse(JsonReader& reader);

  JsonFragment ToJson() const;
  void ToJson(JsonFragment& json) const;

  Kind kind;
  std::optional<std::string> path;
  // For Copy and Move.
  std::optional<std::string> from;
  // For Add, Replace and Test; a missing one is written as null.
  std::optional<JsonFragment> value;
};

// Whole patch documents. The document, and each of its entries, may be null.
class JsonPatchOperationUtil {
 public:
  using Document = std::optional<std::vector<std::optional<JsonPatchOperation>>>;

  static Document Parse(std::string_view json);
  static JsonFragment ToJson(const Document& operations);
  static void ToJson(const Document& operations, JsonFragment& json);
};

}  // namespace duovex::base::json
