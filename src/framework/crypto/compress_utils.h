#pragma once

#include <string>
#include <string_view>

namespace duovex::framework {

// Compressed text: Base64 of the text's length (four bytes, little-endian) and its gzip stream.
class CompressUtils {
 public:
  static std::string CompressGzip(std::string_view text);

  // Gives exactly the stated length. Throws FormatException for bad Base64, and
  // InvalidDataException for a missing or negative length, a corrupt stream, or one that ends
  // early.
  static std::string DecompressGzip(std::string_view compressed_text);
};

}  // namespace duovex::framework
