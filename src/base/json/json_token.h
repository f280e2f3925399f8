#pragma once

#include <cstdint>
#include <string>

namespace duovex::base::json {

// Flags, so that one value can name several expected kinds.
enum class JsonToken : std::uint16_t {
  Undefined = 0,
  Whitespace = 1,
  Null = 2,
  True = 4,
  False = 8,
  String = 16,
  Number = 32,
  ObjectBegin = 64,
  ObjectEnd = 128,
  ArrayBegin = 256,
  ArrayEnd = 512,
  Colon = 1024,
  Comma = 2048,
};

constexpr JsonToken operator|(JsonToken a, JsonToken b) {
  return static_cast<JsonToken>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Overlaps(JsonToken a, JsonToken b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// The kind of token that starts with this unit.
JsonToken TokenStartedBy(char16_t unit);

// Such as "Null, ObjectBegin".
std::string TokenNames(JsonToken tokens);

}  // namespace duovex::base::json
