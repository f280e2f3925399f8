#include "base/json/json_fragment.h"

#include "base/preconditions/preconditions.h"

namespace duovex::base::json {

JsonFragment::JsonFragment(std::unique_ptr<std::string> text, bool pretty_print)
    : JsonWriter(text.get(), pretty_print), text_(std::move(text)) {}

JsonFragment::JsonFragment(NullableText json, bool pretty_print)
    : JsonFragment(std::make_unique<std::string>(), pretty_print) {
  // An empty splice would count as a value and put a comma before the first real one.
  if (json && !json->empty()) WriteSerialized(json);
}

void JsonFragment::Put(NullableText key, const JsonFragment& fragment) {
  ObjectKey(key);
  if (key) Write(fragment);
}

void JsonFragment::WriteTo(std::string* builder) const {
  if (preconditions::Preconditions::NotNull(builder)) *builder += *text_;
}

}  // namespace duovex::base::json
