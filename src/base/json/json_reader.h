#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/json_string.h"
#include "base/json/json_token.h"
#include "base/json/value.h"

namespace duovex::base::json {

// A pull reader over one text: the caller asks for what it expects next. JSON null gives an empty
// result, another token throws ParseException, and running off the text throws std::out_of_range.
// A copy moves independently.
class JsonReader {
 public:
  explicit JsonReader(std::string_view json, int offset = 0);
  JsonReader(const JsonReader&) = default;
  virtual ~JsonReader() = default;

  // False for null.
  bool ReadObjectStart() { return Take(JsonToken::ObjectBegin); }
  // Nothing at the object's end.
  std::optional<JsonString> ReadKey();

  bool ReadArrayStart() { return Take(JsonToken::ArrayBegin); }
  // Each says whether an element follows: the first after the start, the second after an element.
  bool ReadArrayInitial();
  bool ReadArrayNext();

  void ReadNull() { Take(JsonToken::Null); }
  std::optional<bool> ReadBool();
  std::optional<int> ReadInt();
  std::optional<std::int64_t> ReadLong();
  std::optional<float> ReadFloat();
  std::optional<double> ReadDouble();
  std::optional<JsonString> ReadString();

  // Any value, with every number as a double.
  Value ReadObject();
  std::optional<Map> ReadDictionary();
  std::optional<List> ReadList();
  void IgnoreObject() { ReadValue(false); }

  JsonToken Peek() const;

 protected:
  // Every parse error passes through here. An override must throw as well.
  virtual void ThrowError(const std::string& message) const;

 private:
  JsonToken Next();
  void Expect(JsonToken actual, JsonToken expected) const;
  bool Take(JsonToken expected);
  bool TakeKeyword(std::u16string_view keyword);
  JsonString ScanString();
  double ParseNumber();
  std::optional<double> ReadInteger(double limit);
  Value ReadValue(bool keep);
  Value ReadContainer(JsonToken token, bool keep);

  JsonString::Text text_;
  int position_;
  int token_position_;
  int depth_ = 0;
};

}  // namespace duovex::base::json
