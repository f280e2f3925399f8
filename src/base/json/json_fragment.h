#pragma once

#include <memory>
#include <string>

#include "base/json/json_writer.h"

namespace duovex::base::json {

// A piece of JSON written in memory, which can be spliced into another, compared and printed.
class JsonFragment : public JsonWriter {
 public:
  JsonFragment() : JsonFragment(std::make_unique<std::string>(), false) {}
  // Starts with this text, checked and indented anew; with none, empty.
  explicit JsonFragment(NullableText json, bool pretty_print = false);

  using JsonWriter::Put;
  using JsonWriter::Write;
  // Splices the other's text in unchecked.
  void Write(const JsonFragment& fragment) { WriteSerialized(fragment.ToString(), false); }
  void Put(NullableText key, const JsonFragment& fragment);

  void WriteTo(std::string* builder) const;
  const std::string& ToString() const { return *text_; }
  std::size_t GetHashCode() const { return std::hash<std::string>()(*text_); }
  bool operator==(const JsonFragment& other) const { return *text_ == *other.text_; }

 private:
  JsonFragment(std::unique_ptr<std::string> text, bool pretty_print);

  // On the heap, so that the writer's pointer to it survives a move.
  std::unique_ptr<std::string> text_;
};

}  // namespace duovex::base::json
