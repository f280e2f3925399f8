#include "engine/graphics/raster_cache.h"

#include <openssl/evp.h>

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
// The magic, the version, the width and the height, the key, the digest of the pixels.
constexpr std::size_t kHeaderSize = kMagic.size() + 3 * 4 + 2 * 32;
// Larger pictures are drawn each time rather than crowd out the rest.
constexpr std::size_t kLargestBitmap = 16 << 20;

using Digest = std::array<unsigned char, 32>;

Digest Sha256(std::initializer_list<std::string_view> parts) {
  Digest digest{};
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
  for (const std::string_view part : parts) EVP_DigestUpdate(context, part.data(), part.size());
  EVP_DigestFinal_ex(context, digest.data(), nullptr);
  EVP_MD_CTX_free(context);
  return digest;
}

std::string_view Bytes(const auto& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}
std::string_view PixelBytes(std::span<const std::uint32_t> pixels) {
  return {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()};
}

std::string Hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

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
std::optional<std::string> ReadInto(const fs::path& path, Bitmap& bitmap) {
  std::string header(kHeaderSize, '\0');
  const std::span<std::uint32_t> pixels = bitmap.Pixels();
  support::ReadableFile file(path, kHeaderSize + pixels.size_bytes());
  const bool read_whole =
      file && file.Size() == kHeaderSize + pixels.size_bytes() && file.ReadExactly(header) &&
      file.ReadExactly({reinterpret_cast<char*>(pixels.data()), pixels.size_bytes()});
  return read_whole ? std::optional(std::move(header)) : std::nullopt;
}

}  // namespace

RasterCache::RasterCache(fs::path folder, std::uintmax_t budget)
    : folder_(std::move(folder)), budget_(budget) {}

void RasterCache::PrepareKeys() { Sha256({}); }

Bitmap RasterCache::Get(std::string_view source, int width, int height,
                        const std::function<Bitmap()>& draw) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
  if (folder_.empty() || bytes == 0 ||
      bytes > std::min<std::uintmax_t>(kLargestBitmap, budget_ / 4))
    return draw();

  const std::int32_t numbers[] = {static_cast<std::int32_t>(kFormatVersion), width, height};
  const Digest key = Sha256({Bytes(numbers), source});
  const fs::path path = folder_ / (Hex(key) + ".raster");
  if (auto kept = Read(path, key, width, height)) {
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return std::move(*kept);
  }
  Bitmap drawn = draw();
  if (drawn.Width() == width && drawn.Height() == height) Write(path, key, drawn);
  return drawn;
}

std::optional<Bitmap> RasterCache::Read(const fs::path& path, const Digest& key, int width,
                                        int height) const {
  Bitmap bitmap(width, height);
  const auto header = ReadInto(path, bitmap);
  if (!header || *header != Header(key, width, height, Sha256({PixelBytes(bitmap.Pixels())})))
    return std::nullopt;
  return bitmap;
}

void RasterCache::Write(const fs::path& path, const Digest& key, const Bitmap& bitmap) {
  std::string content =
      Header(key, bitmap.Width(), bitmap.Height(), Sha256({PixelBytes(bitmap.Pixels())}));
  content += PixelBytes(bitmap.Pixels());

  const std::lock_guard lock(mutex_);
  std::error_code error;
  if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
  if (support::WriteFileAtomically(path, content, support::Durability::Cached)) return;
  if (stored_) *stored_ += content.size();
  KeepWithinBudget();
}

// Counts the folder on the first write; once it is over budget, removes the files used longest ago
// until a quarter of the budget is free.
void RasterCache::KeepWithinBudget() {
  if (stored_ && *stored_ <= budget_) return;
  std::vector<std::tuple<fs::file_time_type, fs::path, std::uintmax_t>> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::uintmax_t size = entry.file_size(error);
    if (error || !entry.is_regular_file(error)) continue;
    total += size;
    files.emplace_back(entry.last_write_time(error), entry.path(), size);
  }
  if (total > budget_) {
    std::ranges::sort(files);
    for (const auto& [used, path, size] : files) {
      if (total <= budget_ / 4 * 3) break;
      if (fs::remove(path, error)) total -= size;
    }
  }
  stored_ = total;
}

}  // namespace duovex::engine
