#pragma once

#include <string>
#include <string_view>

#include "base/json/ijson_writer.h"
#include "base/json/json_output.h"

namespace duovex::base::json {

// The streaming writer. It appends to a text that the caller owns; without one it writes nothing.
class JsonWriter : public IJsonWriter {
 public:
  explicit JsonWriter(std::string* sink, bool pretty_print = false);

  void SetPrettyPrint(bool pretty_print) { output_.pretty_print = pretty_print; }
  void SetTabString(std::string tab) { output_.tab_string = std::move(tab); }

  using IJsonWriter::Write;
  void WriteNull() override { WriteValue("null"); }
  void Write(bool value) override { WriteValue(value ? "true" : "false"); }
  void Write(std::int64_t value) override;
  void Write(float value) override;
  void Write(double value) override;
  void Write(NullableText text) override;
  void WriteSerialized(NullableText json, bool validate = true) override;

  void ArrayBegin(int /*length_hint*/ = 0) override { Begin(GroupType::Array); }
  void ArrayEnd() override { End(GroupType::Array); }
  void ObjectBegin(int /*length_hint*/ = 0) override { Begin(GroupType::Object); }
  void ObjectEnd() override { End(GroupType::Object); }
  void ObjectKey(NullableText key) override;

 private:
  void BeforeValue();
  void AfterValue();
  void WriteValue(std::string_view json);
  void Begin(GroupType group);
  void End(GroupType group);

  JsonOutput output_;
  bool comma_ = false;
  // One flag for all levels, so the first keyless value of a nested object goes unnoticed.
  bool object_key_written_ = false;
};

}  // namespace duovex::base::json
