/*
 * Converts patch operations between JSON text and records, with one table, kForms, deciding for
 * both directions which members an operation carries. Parsing collects the members first and
 * applies the table once the object has ended. Writing looks the form up by the operation's kind.
 */
#include "base/json/json_patch.h"

#include <algorithm>

#include "base/json/errors.h"
#include "base/json/json.h"
#include "base/json/json_reader_utils.h"
#include "support/format.h"

namespace duovex::base::json {
namespace {

// Says whether "from" and "value" belong to an operation; "path" belongs to all of them.
struct Form {
  std::string_view name;
  bool has_from;
  bool has_value;
};

// In the order of JsonPatchOperation::Kind.
constexpr Form kForms[] = {{"add", false, true},     {"remove", false, false},
                           {"replace", false, true}, {"copy", true, false},
                           {"move", true, false},    {"test", false, true}};

std::optional<std::string> ReadText(JsonReader& reader) {
  const auto text = reader.ReadString();
  return text ? std::optional(text->ToString()) : std::nullopt;
}

}  // namespace

std::optional<JsonPatchOperation> JsonPatchOperation::Parse(JsonReader& reader) {
  if (!reader.ReadObjectStart()) return std::nullopt;
  std::string name;
  JsonPatchOperation operation{};
  while (const auto key = reader.ReadKey()) {
    if (*key == "op") {
      const auto op = ReadText(reader);
      if (!op) throw InvalidOperation("A patch operation's name cannot be null.");
      name = *op;
    } else if (*key == "path") {
      // Null is how a missing path is written.
      operation.path = ReadText(reader);
    } else if (*key == "from") {
      operation.from = ReadText(reader);
    } else if (*key == "value") {
      // A null value leaves the field empty, which ToJson writes as null again.
      if (const Value tree = reader.ReadObject(); !tree.IsNull())
        operation.value.emplace(Json::Serialize(tree));
    } else {
      // The unknown member's value has to be consumed, or the next ReadKey would start in the
      // middle of it.
      reader.IgnoreObject();
    }
  }

  // An object without "op" leaves the name empty, matches no form and throws too.
  const Form* form = std::ranges::find(kForms, name, &Form::name);
  if (form == std::end(kForms))
    throw std::runtime_error(support::Format("Unexpected operation type: {0}", name));
  // The index in the table is the enum's value: "copy" is entry 3, and so Kind::Copy. Reordering
  // one without the other would mislabel operations.
  operation.kind = static_cast<Kind>(form - kForms);
  // Members may come in any order, so these two could only be judged now that the name is known.
  if (!form->has_from) operation.from.reset();
  if (!form->has_value) operation.value.reset();
  return operation;
}

JsonFragment JsonPatchOperation::ToJson() const {
  JsonFragment json;
  ToJson(json);
  return json;
}

void JsonPatchOperation::ToJson(JsonFragment& json) const {
  const Form& form = kForms[static_cast<int>(kind)];
  json.ObjectBegin();
  json.Put("op", form.name);
  if (form.has_from) json.Put("from", from);
  json.Put("path", path);
  if (form.has_value) value ? json.Put("value", *value) : json.PutNull("value");
  json.ObjectEnd();
}

JsonPatchOperationUtil::Document JsonPatchOperationUtil::Parse(std::string_view json) {
  JsonReader reader(json);
  return ParseList(reader, JsonPatchOperation::Parse);
}

JsonFragment JsonPatchOperationUtil::ToJson(const Document& operations) {
  JsonFragment json;
  ToJson(operations, json);
  return json;
}

void JsonPatchOperationUtil::ToJson(const Document& operations, JsonFragment& json) {
  if (!operations) return json.WriteNull();
  json.ArrayBegin();
  // Null entries are written as null, which keeps the other operations at their index.
  for (const auto& operation : *operations) operation ? operation->ToJson(json) : json.WriteNull();
  json.ArrayEnd();
}

}  // namespace duovex::base::json
