#include "base/json/json_writer.h"

#include "base/json/characters.h"
#include "base/json/errors.h"
#include "base/json/splice_validator.h"
#include "base/preconditions/preconditions.h"
#include "support/format.h"

namespace duovex::base::json {
namespace {

using preconditions::Preconditions;

// Escapes control characters only, in upper case.
std::string Quote(std::string_view text) {
  std::u16string quoted = u"\"";
  for (const char16_t unit : support::ToUtf16(text)) {
    if (const auto letter = EscapeLetter(unit)) {
      quoted += {u'\\', *letter};
    } else if (unit < 32 || (unit >= 127 && unit <= 159)) {
      quoted += support::ToUtf16(support::Format("\\u{0:X4}", int{unit}));
    } else {
      quoted += unit;
    }
  }
  return support::ToUtf8(quoted + u'"');
}

}  // namespace

JsonWriter::JsonWriter(std::string* sink, bool pretty_print) : output_{sink, pretty_print} {
  Preconditions::NotNull(sink);
}

void JsonWriter::Write(std::int64_t value) { WriteValue(std::to_string(value)); }
void JsonWriter::Write(float value) { WriteValue(support::FormatFloat(value)); }
void JsonWriter::Write(double value) { WriteValue(support::FormatDouble(value)); }
void JsonWriter::Write(NullableText text) { WriteValue(text ? Quote(*text) : "null"); }

void JsonWriter::WriteSerialized(NullableText json, bool validate) {
  if (!Preconditions::NotNull(json) || !output_.sink) return;
  // The text may be the sink's own.
  const std::string text(*json);
  object_key_written_ = true;
  BeforeValue();
  if (validate) {
    ValidateAndWriteString(text, output_);
  } else {
    *output_.sink += text;
  }
  AfterValue();
}

void JsonWriter::ObjectKey(NullableText key) {
  if (!Preconditions::NotNull(key) || !output_.sink) return;
  object_key_written_ = true;
  BeforeValue();
  *output_.sink += Quote(*key) + ':';
}

void JsonWriter::BeforeValue() {
  if (!output_.groups.empty() && output_.groups.back() == GroupType::Object &&
      !object_key_written_) {
    throw InvalidOperation("Attempted to write a value when an object key was expected.");
  }
  if (!std::exchange(comma_, false)) return;
  *output_.sink += ',';
  output_.BreakLine();
}

void JsonWriter::AfterValue() {
  object_key_written_ = false;
  comma_ = true;
}

void JsonWriter::WriteValue(std::string_view json) {
  if (!output_.sink) return;
  BeforeValue();
  *output_.sink += json;
  AfterValue();
}

void JsonWriter::Begin(GroupType group) {
  if (!output_.sink) return;
  BeforeValue();
  output_.Open(group);
}

void JsonWriter::End(GroupType group) {
  if (!output_.sink) return;
  const bool array = group == GroupType::Array;
  if (output_.groups.empty()) {
    throw InvalidOperation(array ? "Attempted to end an array while not in an array."
                                 : "Attempted to end an object while not in an object.");
  }
  if (!output_.Pop(group)) {
    throw InvalidOperation(array ? "Attempted to end an array while inside an object."
                                 : "Attempted to end an object while inside an array.");
  }
  output_.WriteEnd(group);
  AfterValue();
}

}  // namespace duovex::base::json
