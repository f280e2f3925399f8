#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duovex::base::json {

// A text that may be missing.
using NullableText = std::optional<std::string_view>;

// Writes a JSON document value by value. Structural misuse throws InvalidOperation. A missing key
// or serialized text fails a precondition, and the call then does nothing.
class IJsonWriter {
 public:
  virtual ~IJsonWriter() = default;

  virtual void WriteNull() = 0;
  virtual void Write(bool value) = 0;
  virtual void Write(std::int64_t value) = 0;
  virtual void Write(float value) = 0;
  virtual void Write(double value) = 0;
  virtual void Write(NullableText text) = 0;
  void Write(int value) { Write(std::int64_t{value}); }
  void Write(const char* text) { Write(text ? NullableText(text) : std::nullopt); }

  // Splices in ready JSON, which may also be whole members. It is checked and indented anew, or
  // without `validate` copied as it is.
  virtual void WriteSerialized(NullableText json, bool validate = true) = 0;

  virtual void ArrayBegin(int length_hint = 0) = 0;
  virtual void ArrayEnd() = 0;
  virtual void ObjectBegin(int length_hint = 0) = 0;
  virtual void ObjectEnd() = 0;
  virtual void ObjectKey(NullableText key) = 0;

  template <class T>
  void Put(NullableText key, const T& value) {
    ObjectKey(key);
    if (key) Write(value);
  }
  void PutNull(NullableText key) { Put(key, NullableText()); }
  void PutSerialized(NullableText key, NullableText json) {
    if (json) ObjectKey(key);
    if (key || !json) WriteSerialized(json);
  }
};

}  // namespace duovex::base::json
