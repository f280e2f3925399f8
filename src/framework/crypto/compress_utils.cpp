/*
 * Packs text as a length prefix and a gzip stream inside Base64, and unpacks it again. Compression
 * reserves room for the worst case and finishes in one call, while decompression reads the prefix
 * first and grows the text in chunks up to that length. A closer frees zlib's state on every way
 * out, exceptions included.
 */
#include "framework/crypto/compress_utils.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "framework/crypto/byte_pointers.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"

namespace duovex::framework {
namespace {

constexpr std::size_t kPrefixSize = 4;
constexpr std::size_t kChunkSize = 64 * 1024;
// Adding 16 asks zlib for a gzip header and trailer instead of its own wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::size_t ReadLength(std::string_view bytes) {
  if (bytes.size() < kPrefixSize) throw InvalidDataException("The length prefix is missing.");
  std::uint32_t length = 0;
  // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300.
  for (std::size_t i = 0; i < kPrefixSize; ++i)
    length |= std::uint32_t{ConstBytes(bytes)[i]} << 8 * i;
  if (length > INT32_MAX) throw InvalidDataException("The length prefix is negative.");
  return length;
}

}  // namespace

std::string CompressUtils::CompressGzip(std::string_view text) {
  if (text.size() > INT32_MAX) throw ArgumentException("The text is too long to compress.");
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw InvalidOperationException("Compression could not start.");
  }
  // Made only after a successful start, so a stream that failed to start is never ended.
  const StreamCloser closer(&stream, deflateEnd);

  // With deflateBound's room a single Z_FINISH call must reach the end, so any other result below
  // is a failure.
  std::string bytes(kPrefixSize + deflateBound(&stream, text.size()), '\0');
  // The cast keeps the low eight bits of each shift.
  for (std::size_t i = 0; i < kPrefixSize; ++i) bytes[i] = static_cast<char>(text.size() >> 8 * i);
  stream.next_in = ConstBytes(text);
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = Bytes(bytes) + kPrefixSize;
  stream.avail_out = static_cast<uInt>(bytes.size() - kPrefixSize);
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
    throw InvalidOperationException("Compression failed.");
  }
  // total_out counts the gzip stream alone, so the prefix is added back.
  bytes.resize(kPrefixSize + stream.total_out);
  return EncodeBase64(bytes);
}

std::string CompressUtils::DecompressGzip(std::string_view compressed_text) {
  const std::string bytes = DecodeBase64(compressed_text);
  const std::size_t length = ReadLength(bytes);
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
    throw InvalidOperationException("Decompression could not start.");
  }
  const StreamCloser closer(&stream, inflateEnd);
  stream.next_in = ConstBytes(bytes) + kPrefixSize;
  stream.avail_in = static_cast<uInt>(bytes.size() - kPrefixSize);

  // The prefix is outside input, so memory is taken only as the stream fills it.
  std::string text;
  while (text.size() < length) {
    const std::size_t filled = text.size();
    text.resize(std::min(length, filled + kChunkSize));
    stream.next_out = Bytes(text) + filled;
    stream.avail_out = static_cast<uInt>(text.size() - filled);
    const int result = inflate(&stream, Z_NO_FLUSH);
    // Each round must fill its chunk completely. A length of 100000 takes two, up to 65536 and
    // then 100000; room left over means the stream gave out too soon.
    if ((result != Z_OK && result != Z_STREAM_END) || stream.avail_out != 0) {
      throw InvalidDataException("The compressed data is corrupt or shorter than its prefix says.");
    }
  }
  return text;
}

}  // namespace duovex::framework
