#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/cache_folder.h"
#include "engine/io/data_folder_lock.h"
#include "engine/text/text_layout.h"
#include "support/files.h"
#include "tests/support/another_account.h"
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

// In its subfolders too, unless they lead elsewhere.
TEST(Folders, TheDataFolderLosesWhatAKilledRunLeftHalfWritten) {
  const test::TempFolder folder;
  const test::TempFolder elsewhere;
  fs::create_directory(folder.Path() / "shared");
  fs::create_symlink(elsewhere.Path(), folder.Path() / "linked");
  for (const char* name : {"preferences.json.tmp", "store.signature.tmp", "store",
                           "shared/Image.png.tmp", "linked/Image.png.tmp"})
    ASSERT_FALSE(support::AppendToFile(folder.Path() / name, "x"));
  const DataFolderLock lock(folder.Path());
  EXPECT_FALSE(fs::exists(folder.Path() / "preferences.json.tmp"));
  EXPECT_FALSE(fs::exists(folder.Path() / "shared/Image.png.tmp"));
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "Image.png.tmp"));
  // Its file's next load decides what becomes of the copy of a signature.
  EXPECT_TRUE(fs::exists(folder.Path() / "store.signature.tmp"));
  EXPECT_TRUE(fs::exists(folder.Path() / "store"));
}

struct DataCase {
  const char* fault;
  bool used;
};

// What another account could have made of the data folder, or of the folder that holds it.
void DamageData(const std::string& fault, const fs::path& above, const fs::path& data) {
  if (fault == "open data") fs::permissions(data, fs::perms::all);
  if (fault == "open above") fs::permissions(above, fs::perms::all);
  if (fault == "shared above") fs::permissions(above, fs::perms::all | fs::perms::sticky_bit);
  if (fault == "linked data") {
    fs::rename(data, above / "elsewhere");
    fs::create_symlink(above / "elsewhere", data);
  }
}

TEST(Folders, TheDataFolderIsUsedOnlyWhenItIsThePlayersAlone) {
  const DataCase cases[] = {
      {"none", true},       {"open data", true},   {"shared above", true},
      {"another's", false}, {"open above", false}, {"linked data", false},
  };
  for (const DataCase& test : cases) {
    SCOPED_TRACE(test.fault);
    const std::string fault = test.fault;
    const test::TempFolder home;
    const fs::path above = home.Path() / "share";
    const fs::path data = above / "duovex";
    { const DataFolderLock made(data); }
    ASSERT_FALSE(support::AppendToFile(data / "stale.tmp", ""));
    DamageData(fault, above, data);
    std::optional<test::AnotherAccount> other;
    if (fault == "another's") other.emplace();

    const test::LogCapture log;
    if (test.used) {
      EXPECT_NO_THROW(DataFolderLock lock(data));
      EXPECT_EQ(ModeOf(data), kOwnerOnly);
    } else {
      EXPECT_THAT([&] { DataFolderLock lock(data); },
                  testing::ThrowsMessage<std::runtime_error>(
                      testing::HasSubstr("The data folder " + data.string() + " cannot be used")));
      EXPECT_EQ(log.Count("The data folder " + data.string() + " cannot be used"), 1);
    }
    // What a refused folder holds, or what its link leads to, is left alone.
    EXPECT_EQ(fs::exists(data / "stale.tmp"), !test.used);
  }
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
