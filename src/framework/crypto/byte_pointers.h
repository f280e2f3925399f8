#pragma once

#include <string>
#include <string_view>

// A string's storage as the unsigned bytes that C libraries take.
namespace duovex::framework {

inline unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

inline const unsigned char* ConstBytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace duovex::framework
