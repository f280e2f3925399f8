#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// Rasterised pictures kept on disk, so that a later start copies what an earlier one drew. A file
// is named by a digest of all that makes its pixels: the format's version, the picture's source
// bytes and the size. It holds that key and a digest of its pixels, and one whose length, key or
// digest does not check out is drawn afresh and replaced, never used. The folder is kept under a
// byte budget by removing the files used longest ago.
//
// With no folder, or when the crypto library cannot digest, it only draws. Any thread may call.
class RasterCache {
 public:
  // Version 1 could hold blank pictures drawn without the image library; they are drawn again.
  static constexpr std::uint32_t kFormatVersion = 2;
  static constexpr std::uintmax_t kDefaultBudget = 48 << 20;

  explicit RasterCache(std::filesystem::path folder, std::uintmax_t budget = kDefaultBudget);

  // Readies the digests that name the files. The first use loads the crypto library's
  // configuration and providers, which takes a while, so a start does it beside other work.
  static void PrepareKeys();

  // The pixels of `source` at that size, read from the folder or else drawn by `draw` and kept. A
  // drawing of another size, as an empty bitmap for a failed one, is handed back but not kept.
  Bitmap Get(std::string_view source, int width, int height, const std::function<Bitmap()>& draw);

 private:
  using Digest = std::array<unsigned char, 32>;

  std::optional<Bitmap> Read(const std::filesystem::path& path, const Digest& key, int width,
                             int height) const;
  void Write(const std::filesystem::path& path, const Digest& key, const Bitmap& bitmap);
  void KeepWithinBudget();

  const std::filesystem::path folder_;
  const std::uintmax_t budget_;
  std::mutex mutex_;
  // What the folder holds, counted on the first write.
  std::optional<std::uintmax_t> stored_;
};

}  // namespace duovex::engine
