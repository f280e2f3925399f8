/*
 * Get turns the format version, size and source into a key, and the key into a file name; Read
 * takes the pixels from that file if they check out, and otherwise they are drawn and passed to
 * Write. Write stores the file, adds it to the running total and has KeepWithinBudget trim the
 * folder. The mutex covers only that storing and trimming. Looking up and drawing run without it,
 * so two threads that miss the same key both draw and both write the same file.
 */
#include "engine/graphics/raster_cache.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <vector>

#include "support/files.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "DVXRAST\n";
constexpr std::string_view kEnding = ".raster";
// The magic, the version, the width and the height, the key, the digest of the pixels.
constexpr std::size_t kHeaderSize = kMagic.size() + 3 * 4 + 2 * 32;
// Larger pictures are drawn each time rather than crowd out the rest.
constexpr std::size_t kLargestBitmap = 16 << 20;

using Digest = std::array<unsigned char, 32>;

// Nothing when the crypto library cannot digest, as when its configuration leaves SHA-256 out.
std::optional<Digest> Sha256(std::initializer_list<std::string_view> parts) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  // Each step runs only if the one before it succeeded, so a null context never reaches the digest
  // calls and one failure ends in nullopt.
  bool digested = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
  for (const std::string_view part : parts)
    digested = digested && EVP_DigestUpdate(context.get(), part.data(), part.size()) == 1;
  Digest digest{};
  unsigned int length = 0;
  digested = digested && EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1;
  return digested && length == digest.size() ? std::optional(digest) : std::nullopt;
}

// A view of the value's own memory, so it must not outlive the value. Fits only types without
// padding, whose stray bytes would change the digest.
std::string_view Bytes(const auto& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}
std::string_view PixelBytes(std::span<const std::uint32_t> pixels) {
  return {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()};
}

std::string Hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // High half first: the byte 0x3F adds "3f".
  for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

// Packs the fields without gaps, 8 + 12 + 32 + 32 = 84 bytes, which must stay equal to
// kHeaderSize. The numbers are in the machine's own byte order.
std::string Header(const Digest& key, int width, int height, const Digest& pixels) {
  const std::uint32_t numbers[] = {RasterCache::kFormatVersion, static_cast<std::uint32_t>(width),
                                   static_cast<std::uint32_t>(height)};
  std::string header(kMagic);
  header += Bytes(numbers);
  header += Bytes(key);
  header += Bytes(pixels);
  return header;
}

// The header, then the pixels straight into `bitmap`, from a plain file of exactly the expected
// size.
std::optional<std::string> ReadInto(support::ReadableFile& file, Bitmap& bitmap) {
  std::string header(kHeaderSize, '\0');
  const std::span<std::uint32_t> pixels = bitmap.Pixels();
  // The length is compared before either read, and the header is read first because the pixels
  // follow it in the file.
  const bool read_whole =
      file && file.Size() == kHeaderSize + pixels.size_bytes() && file.ReadExactly(header) &&
      file.ReadExactly({reinterpret_cast<char*>(pixels.data()), pixels.size_bytes()});
  return read_whole ? std::optional(std::move(header)) : std::nullopt;
}

// Whether the name is one the cache gives its files: the key's digits and the ending.
bool IsCacheName(const std::string& name) {
  // 64 digits and the 7 characters of the ending, 71 in all. The size is tested first, so that the
  // range of digits lies within the name. KeepWithinBudget removes only files that pass this.
  constexpr std::size_t kDigits = 2 * sizeof(Digest);
  return name.size() == kDigits + kEnding.size() && name.ends_with(kEnding) &&
         std::all_of(name.begin(), name.begin() + kDigits,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

RasterCache::RasterCache(fs::path folder, std::uintmax_t budget)
    : folder_(std::move(folder)), budget_(budget) {}

// Digests nothing and drops the result; only the loading it sets off is wanted.
void RasterCache::PrepareKeys() { Sha256({}); }

Bitmap RasterCache::Get(std::string_view source, int width, int height,
                        const std::function<Bitmap()>& draw) {
  // A negative side counts as 0 and so takes the path that only draws.
  const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
  // No single picture may take more than a quarter of the budget. With the default 48 MiB that is
  // 12 MiB, below kLargestBitmap, so 2048 by 1536 at 4 bytes a pixel is just kept.
  if (folder_.empty() || bytes == 0 ||
      bytes > std::min<std::uintmax_t>(kLargestBitmap, budget_ / 4))
    return draw();

  // Twelve bytes of fixed length come before the source, so no two different inputs run together
  // into the same bytes, and one source at two sizes gets two files.
  const std::int32_t numbers[] = {static_cast<std::int32_t>(kFormatVersion), width, height};
  const std::optional<Digest> key = Sha256({Bytes(numbers), source});
  if (!key) return draw();
  const fs::path path = folder_ / (Hex(*key) + std::string(kEnding));
  if (auto kept = Read(path, *key, width, height)) return std::move(*kept);
  Bitmap drawn = draw();
  if (drawn.Width() == width && drawn.Height() == height) Write(path, *key, drawn);
  return drawn;
}

std::optional<Bitmap> RasterCache::Read(const fs::path& path, const Digest& key, int width,
                                        int height) const {
  Bitmap bitmap(width, height);
  support::ReadableFile file(path, kHeaderSize + bitmap.Pixels().size_bytes());
  const auto header = ReadInto(file, bitmap);
  const auto pixels = header ? Sha256({PixelBytes(bitmap.Pixels())}) : std::nullopt;
  // Building the header anew from what was asked for and from the pixels just read checks the
  // magic, version, size, key and pixel digest in one comparison.
  if (!pixels || *header != Header(key, width, height, *pixels)) return std::nullopt;
  // Marks it as used, for the budget.
  futimens(file.Descriptor(), nullptr);
  return bitmap;
}

void RasterCache::Write(const fs::path& path, const Digest& key, const Bitmap& bitmap) {
  const auto pixels = Sha256({PixelBytes(bitmap.Pixels())});
  if (!pixels) return;
  std::string content = Header(key, bitmap.Width(), bitmap.Height(), *pixels);
  content += PixelBytes(bitmap.Pixels());

  // Taken only after the digest and the content are made, so that other writers do not wait for
  // that work. It guards stored_ and the trimming.
  const std::lock_guard lock(mutex_);
  std::error_code error;
  support::MakeFolders(folder_, error);
  if (support::WriteFileAtomically(path, content, support::Durability::Cached)) return;
  // Before the first count there is no total to add to, and that count finds this file in the
  // folder anyway. A replaced file is added again in full; the next count sets the total right.
  if (stored_) *stored_ += content.size();
  KeepWithinBudget();
}

// Counts the folder on the first write; once it is over budget, removes the files used longest ago
// until a quarter of the budget is free.
void RasterCache::KeepWithinBudget() {
  if (stored_ && *stored_ <= budget_) return;
  std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::uintmax_t>> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (support::FolderEntry& entry : support::EntriesOf(folder_, error)) {
    if (!IsCacheName(entry.name) || !S_ISREG(entry.status.st_mode)) continue;
    const auto size = static_cast<std::uintmax_t>(entry.status.st_size);
    total += size;
    files.emplace_back(entry.status.st_mtim.tv_sec, entry.status.st_mtim.tv_nsec,
                       std::move(entry.name), size);
  }
  if (total > budget_) {
    // Tuples compare from the left, so the oldest modification time comes first, with the name
    // deciding between equal times. Read renews that time, which makes this the order of last use.
    std::ranges::sort(files);
    for (const auto& [seconds, nanoseconds, name, size] : files) {
      // Stopping at three quarters, 36 of 48 MiB, leaves room for more writes before the folder
      // has to be listed again.
      if (total <= budget_ / 4 * 3) break;
      // A file that cannot be removed still counts, and the loop goes on to the next one.
      if (!support::RemoveFile(folder_ / name)) total -= size;
    }
  }
  stored_ = total;
}

}  // namespace duovex::engine
