#include "persistence/three_field_form.h"

#include "support/text.h"

namespace duovex::persistence {
namespace {

constexpr std::string_view kTypeDelimeter = "#T#";

}  // namespace

std::string EncodeThreeFields(const StoredValue& value) {
  return support::Join({TextForm(value), std::string(TypeName(TypeOf(value))), "core"},
                       kTypeDelimeter);
}

std::optional<StoredValue> DecodeThreeFields(std::string_view text) {
  if (text.find(kTypeDelimeter) == std::string_view::npos) return std::nullopt;
  const auto fields = support::Split(text, kTypeDelimeter);
  if (fields.size() != 3 || fields[0].empty() || fields[2].empty()) return std::nullopt;
  for (std::size_t index = 0; index < kValueTypeCount; ++index) {
    const auto type = static_cast<ValueType>(index);
    if (fields[1] == TypeName(type)) return ParseValue(type, fields[0]);
  }
  return std::nullopt;
}

}  // namespace duovex::persistence
