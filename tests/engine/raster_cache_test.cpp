/*
 * Runs RasterCache on temporary folders and tells from a draw counter whether a picture came from
 * the folder or was drawn again. Painter puts its count into the colour, so the pixels also show
 * which draw they stem from. Several tests change the files between two calls to Get: they damage
 * them, swap one for a link or set back their times. The expected counts therefore depend on the
 * order of the calls.
 */
#include "engine/graphics/raster_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "support/files.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSvg = R"(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";

// Draws a bitmap that tells the draws apart, and counts them.
struct Painter {
  int draws = 0;
  std::function<Bitmap()> For(int width, int height) {
    // The first draw is 0xFF000001, the second 0xFF000002. The function keeps a pointer to this
    // painter, which must outlive it.
    return [this, width, height] { return Bitmap(width, height, 0xFF000000u + ++draws); };
  }
};

class RasterCacheTest : public ::testing::Test {
 protected:
  Bitmap Get(RasterCache& cache, std::string_view source, int width, int height) {
    return cache.Get(source, width, height, painter_.For(width, height));
  }
  // The one file that the first Get left.
  fs::path OnlyFile() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) files.push_back(entry.path());
    // Only valid while a single picture has been stored; with more, which file comes first is not
    // defined.
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
  }

  test::TempFolder folder_;
  Painter painter_;
};

TEST_F(RasterCacheTest, ALaterRunReusesWhatAnEarlierOneDrew) {
  // The first cache is a temporary and is gone after this statement, so the later one can only
  // find the picture in the folder.
  const Bitmap drawn = Get(*std::make_unique<RasterCache>(folder_.Path()), kSvg, 30, 20);
  RasterCache later(folder_.Path());
  EXPECT_EQ(Get(later, kSvg, 30, 20), drawn);
  EXPECT_EQ(painter_.draws, 1);
  // Only the owner may read, write or enter the folder.
  EXPECT_EQ(fs::status(folder_.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RasterCacheTest, AnotherSourceOrSizeIsDrawnAfresh) {
  RasterCache cache(folder_.Path());
  Get(cache, kSvg, 30, 20);
  // Puts the attribute in front of the first "/>", which closes the rect.
  const std::string recoloured = std::string(kSvg).replace(kSvg.find("/>"), 0, R"( fill="red")");
  Get(cache, recoloured, 30, 20);
  // Has as many pixels as 30 by 20, so the sides must be told apart and not just their product.
  Get(cache, kSvg, 20, 30);
  Get(cache, kSvg, 30, 21);
  EXPECT_EQ(painter_.draws, 4);
  Get(cache, recoloured, 30, 20);
  EXPECT_EQ(painter_.draws, 4);
}

TEST_F(RasterCacheTest, ADamagedOrForeignFileIsDrawnAfreshAndReplaced) {
  const std::map<std::string, std::function<void(std::string&)>> damages = {
      {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() - 1); }},
      {"lengthened", [](std::string& bytes) { bytes += '\0'; }},
      {"a pixel changed", [](std::string& bytes) { bytes.back() ^= 1; }},
      {"another version", [](std::string& bytes) { bytes[8] ^= 1; }},
      {"another size", [](std::string& bytes) { bytes[12] ^= 3; }},
      {"another key", [](std::string& bytes) { bytes[24] ^= 1; }},
      {"empty", [](std::string& bytes) { bytes.clear(); }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    test::TempFolder folder;
    Painter painter;
    RasterCache(folder.Path()).Get(kSvg, 8, 8, painter.For(8, 8));
    // A fresh folder for each damage, so the first entry is the one file just stored.
    const fs::path file = fs::directory_iterator(folder.Path())->path();
    std::string bytes = support::ReadFile(file).value();
    apply(bytes);
    // The call returns an error, so false means that the file was written.
    ASSERT_FALSE(support::WriteFileAtomically(file, bytes));

    RasterCache later(folder.Path());
    // The ending 2 marks the second draw; the damaged file would have led back to 1.
    EXPECT_EQ(later.Get(kSvg, 8, 8, painter.For(8, 8)), Bitmap(8, 8, 0xFF000002u));
    // Still 2: the redrawn picture took the place of the damaged one.
    EXPECT_EQ(later.Get(kSvg, 8, 8, painter.For(8, 8)), Bitmap(8, 8, 0xFF000002u));
    EXPECT_EQ(painter.draws, 2);
  }
}

TEST_F(RasterCacheTest, ALinkInTheFolderIsNotFollowed) {
  RasterCache cache(folder_.Path());
  const Bitmap drawn = Get(cache, kSvg, 8, 8);
  const fs::path file = OnlyFile();
  fs::rename(file, folder_.Path() / "elsewhere");
  fs::create_symlink(folder_.Path() / "elsewhere", file);
  // Behind the link are the very bytes of the first draw, so an equal bitmap would mean that it
  // was followed.
  EXPECT_NE(Get(cache, kSvg, 8, 8), drawn);
  EXPECT_EQ(painter_.draws, 2);
}

TEST_F(RasterCacheTest, TheFolderStaysWithinItsBudgetLosingTheLeastRecentlyUsed) {
  // Each file holds a little over 4 KiB; the budget holds four.
  RasterCache cache(folder_.Path(), 18 << 10);
  const auto source = [](int i) { return std::string(kSvg) + std::to_string(i); };
  // 32 * 32 * 4 is 4096 bytes of pixels. Four files fit into 18,432 bytes, while a fifth would
  // bring the pixels alone to 20,480.
  for (int i = 0; i < 4; ++i) Get(cache, source(i), 32, 32);
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    // Sets all four back by an hour, so that a file used from here on is clearly the newest.
    fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::hours(1));
  }
  // A hit that must count as use: without it, source 0 would be the oldest and the first to go.
  Get(cache, source(0), 32, 32);
  Get(cache, source(4), 32, 32);

  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) total += entry.file_size();
  EXPECT_LE(total, 18u << 10);
  // Asked for before source 1, whose redrawing may push out another file.
  for (const int kept : {0, 3, 4}) Get(cache, source(kept), 32, 32);
  EXPECT_EQ(painter_.draws, 5);
  Get(cache, source(1), 32, 32);
  EXPECT_EQ(painter_.draws, 6);
}

// A picture drawn without the image library would stay blank at every later start.
TEST_F(RasterCacheTest, AFailedDrawingIsNotKept) {
  RasterCache cache(folder_.Path());
  int failures = 0;
  // Counts the call, then returns an empty bitmap as a failed drawing does.
  const auto fail = [&failures] { return ++failures, Bitmap(); };
  EXPECT_TRUE(cache.Get(kSvg, 8, 8, fail).Empty());
  EXPECT_TRUE(cache.Get(kSvg, 8, 8, fail).Empty());
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(fs::is_empty(folder_.Path()) || !fs::exists(folder_.Path()));
  // The painter's count starts at 1 here, as the failures were counted apart.
  EXPECT_EQ(Get(cache, kSvg, 8, 8), Bitmap(8, 8, 0xFF000001u));
}

// Were the folder swapped for one of the player's, the budget would not touch their files.
TEST_F(RasterCacheTest, TheBudgetRemovesOnlyTheCachesOwnFiles) {
  const std::string players(64 << 10, 'p');
  // A day old and 64 KiB each, these files would be the first to go if the budget counted them.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const char* name : {"notes.txt", "0123.raster", "photo.raster.tmp"}) {
    ASSERT_FALSE(support::WriteFileAtomically(folder_.Path() / name, players));
    fs::last_write_time(folder_.Path() / name, old);
  }
  RasterCache cache(folder_.Path(), 18 << 10);
  // Eight pictures are twice what the budget holds, so the cache has to remove some.
  for (int i = 0; i < 8; ++i) Get(cache, std::string(kSvg) + std::to_string(i), 32, 32);
  for (const char* name : {"notes.txt", "0123.raster", "photo.raster.tmp"})
    EXPECT_EQ(support::ReadFile(folder_.Path() / name), players) << name;
}

TEST_F(RasterCacheTest, WithoutAFolderItOnlyDraws) {
  RasterCache cache({});
  Get(cache, kSvg, 8, 8);
  Get(cache, kSvg, 8, 8);
  EXPECT_EQ(painter_.draws, 2);
}

}  // namespace
}  // namespace duovex::engine
