#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/cache_folder.h"
#include "engine/io/data_folder_lock.h"
#include "engine/text/text_layout.h"
#include "support/files.h"
#include "tests/support/engine_harness.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

fs::perms ModeOf(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// Sets the umask while it lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  ~Umask() { umask(before_); }

 private:
  const mode_t before_;
};

TEST(Folders, ThoseTheGameMakesAreThePlayersAloneUnderALooseUmask) {
  const test::TempFolder home;
  {
    const Umask loose(0);
    test::EngineHarness app({.cache_folder = home.Path() / "cache/duovex"});
    const DataFolderLock lock(home.Path() / "share/duovex");
  }
  for (const char* made :
       {"cache", "cache/duovex", "cache/duovex/pictures", "share", "share/duovex"})
    EXPECT_EQ(ModeOf(home.Path() / made), kOwnerOnly) << made;
}

TEST(Folders, TheDataFolderLosesWhatAKilledRunLeftHalfWritten) {
  const test::TempFolder folder;
  for (const char* name : {"preferences.json.tmp", "store.signature.tmp", "store"})
    ASSERT_FALSE(support::AppendToFile(folder.Path() / name, "x"));
  const DataFolderLock lock(folder.Path());
  EXPECT_FALSE(fs::exists(folder.Path() / "preferences.json.tmp"));
  // Its file's next load decides what becomes of the copy of a signature.
  EXPECT_TRUE(fs::exists(folder.Path() / "store.signature.tmp"));
  EXPECT_TRUE(fs::exists(folder.Path() / "store"));
}

TEST(Folders, ALinkInTheDataFolderPlaceIsLockedButNotNarrowed) {
  const test::TempFolder folder;
  const fs::path target = folder.Path() / "elsewhere";
  const fs::perms mode = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
  fs::create_directory(target);
  fs::permissions(target, mode);
  fs::create_symlink(target, folder.Path() / "duovex");
  const DataFolderLock lock(folder.Path() / "duovex");
  EXPECT_EQ(ModeOf(target), mode);
  EXPECT_THROW(DataFolderLock second(target), std::runtime_error);
}

struct CacheCase {
  const char* fault;
  bool used;
};

// What another account could do to the cache folder, or to the folder that holds it.
void Damage(const std::string& fault, const fs::path& above, const fs::path& cache) {
  const fs::path pictures = cache / kPicturesFolder;
  if (fault == "open cache") fs::permissions(cache, fs::perms::all);
  if (fault == "group cache") fs::permissions(cache, fs::perms::owner_all | fs::perms::group_write);
  if (fault == "open pictures") fs::permissions(pictures, fs::perms::all);
  if (fault == "open above") fs::permissions(above, fs::perms::all);
  if (fault == "shared above") fs::permissions(above, fs::perms::all | fs::perms::sticky_bit);
  if (fault == "linked pictures" || fault == "linked cache") {
    const fs::path linked = fault == "linked cache" ? cache : pictures;
    fs::rename(linked, above / "moved");
    fs::create_symlink(above / "moved", linked);
  }
  if (fault == "file for pictures") {
    fs::remove(pictures);
    ASSERT_FALSE(support::WriteFileAtomically(pictures, ""));
  }
}

TEST(Folders, TheCacheIsUsedOnlyWhenItIsThePlayersAlone) {
  const CacheCase cases[] = {
      {"none", true},          {"shared above", true},     {"open cache", false},
      {"group cache", false},  {"open pictures", false},   {"open above", false},
      {"linked cache", false}, {"linked pictures", false}, {"file for pictures", false},
  };
  for (const CacheCase& test : cases) {
    SCOPED_TRACE(test.fault);
    const test::TempFolder home;
    const fs::path above = home.Path() / "cache";
    const fs::path cache = above / "duovex";
    ASSERT_EQ(UsableCacheFolder(cache), cache);
    Damage(test.fault, above, cache);
    ASSERT_FALSE(support::WriteFileAtomically(cache / "font_sizes", "bold 40\n"));

    const test::LogCapture log;
    EXPECT_EQ(UsableCacheFolder(cache), test.used ? cache : fs::path());
    EXPECT_EQ(log.Count("runs without its cache"), test.used ? 0 : 1);
  }
}

TEST(Folders, AGameWithoutItsCacheWritesNothingThere) {
  const test::TempFolder cache;
  fs::permissions(cache.Path(), fs::perms::all);
  test::EngineHarness app({.cache_folder = cache.Path()});
  TextLayout({.text = "12", .style = {.size = 30}});
  app.Step(4);
  EXPECT_TRUE(fs::is_empty(cache.Path()));
  EXPECT_EQ(app.Log().Count("runs without its cache"), 1);
}

}  // namespace
}  // namespace duovex::engine
