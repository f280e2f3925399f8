/*
 * Builds small folder trees under temporary folders, damages their modes, owners or links, and
 * then has the engine take them as its data or cache folder. DataFolderLock throws when it refuses
 * a data folder, while UsableCacheFolder answers a refusal with an empty path and the game goes
 * on. Most tests make the folders properly first and damage them second, so that the one fault
 * named is all that differs. Cases that need a second account run only where files can be given
 * away.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/io/cache_folder.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/own_folder.h"
#include "engine/text/text_layout.h"
#include "support/files.h"
#include "support/held_folders.h"
#include "tests/support/engine_harness.h"
#include "tests/support/log_capture.h"
#include "tests/support/other_account.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

// This is mode 0700 and is compared for equality, so a stray group, other or sticky bit fails a
// check as surely as a missing owner bit.
constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

// Does not follow a link: for one it gives the link's own mode, not that of the folder it leads
// to. Checks that must see through a link use fs::status instead.
fs::perms ModeOf(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// Sets the umask while it lives.
class Umask {
 public:
  // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
  // one.
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  ~Umask() { umask(before_); }

 private:
  // The mask belongs to the whole process, so without putting this back, later tests would create
  // their files under the changed mask.
  const mode_t before_;
};

TEST(Folders, ThoseTheGameMakesAreThePlayersAloneUnderALooseUmask) {
  const test::TempFolder home;
  {
    // A mask of 0 takes no bits away, so the modes checked below are those the engine itself asked
    // for or set.
    const Umask loose(0);
    { test::EngineHarness app({.cache_folder = home.Path() / "cache/duovex"}); }
    // Declared before the lock that uses it, so it is destroyed after the lock.
    support::HeldFolders folders;
    const DataFolderLock lock(folders, home.Path() / "share/duovex");
  }
  // The parents "cache" and "share" did not exist either, so they are held to the same mode as the
  // folders inside them.
  for (const char* made :
       {"cache", "cache/duovex", "cache/duovex/pictures", "share", "share/duovex"})
    EXPECT_EQ(ModeOf(home.Path() / made), kOwnerOnly) << made;
}

// In its subfolders too, unless they lead elsewhere.
TEST(Folders, TheDataFolderLosesWhatAKilledRunLeftHalfWritten) {
  const test::TempFolder folder;
  const test::TempFolder elsewhere;
  fs::create_directory(folder.Path() / "shared");
  // "linked/Image.png.tmp" below is written through this link and so lands in the other temporary
  // folder, where a sweep that followed links would delete it.
  fs::create_symlink(elsewhere.Path(), folder.Path() / "linked");
  for (const char* name : {"preferences.json.tmp", "store.signature.tmp", "store",
                           "shared/Image.png.tmp", "linked/Image.png.tmp"})
    ASSERT_FALSE(support::AppendToFile(folder.Path() / name, "x"));
  support::HeldFolders folders;
  // Taking the lock is what sweeps the folder; nothing else runs between the writes and the
  // checks.
  const DataFolderLock lock(folders, folder.Path());
  EXPECT_FALSE(fs::exists(folder.Path() / "preferences.json.tmp"));
  EXPECT_FALSE(fs::exists(folder.Path() / "shared/Image.png.tmp"));
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "Image.png.tmp"));
  // Its file's next load decides what becomes of the copy of a signature.
  EXPECT_TRUE(fs::exists(folder.Path() / "store.signature.tmp"));
  EXPECT_TRUE(fs::exists(folder.Path() / "store"));
}

struct DataCase {
  // Picks the branch of DamageData by its exact text. "none" matches no branch and leaves the
  // folders as they were made.
  const char* fault;
  // Why it is refused; nothing when it is used.
  const char* refusal;
};

// What another account could have made of the data folder or of a folder above it, and what the
// player may have made of them.
void DamageData(const std::string& fault, const fs::path& home, const fs::path& data) {
  // For home/share/duovex this is home/share, the folder between the two that are passed in.
  const fs::path above = data.parent_path();
  // Moves the real folder with all it holds, then puts a link at its old name, so the data path
  // still reaches the same files.
  const auto link_data = [&](const fs::path& to) {
    fs::rename(data, to);
    fs::create_directory_symlink(to, data);
  };
  if (fault == "open data") fs::permissions(data, fs::perms::all);
  if (fault == "open above") fs::permissions(above, fs::perms::all);
  // With the sticky bit, as on /tmp, others may add entries but not rename or remove ones they do
  // not own, so the data folder cannot be swapped. That is why this case is accepted and "open
  // above" is not.
  if (fault == "shared above") fs::permissions(above, fs::perms::all | fs::perms::sticky_bit);
  if (fault == "open higher up") fs::permissions(home, fs::perms::all);
  if (fault == "another's") {
    // ASSERT_TRUE returns without a value when it fails, so this function has to return void.
    ASSERT_TRUE(test::GiveAway(data));
  }
  if (fault == "another's higher up") {
    ASSERT_TRUE(test::GiveAway(home));
  }
  if (fault == "read-only") fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  if (fault == "no rights") fs::permissions(data, fs::perms::none);
  // Mode 0600: without the execute bit a folder's names can be listed, but nothing in it can be
  // reached.
  if (fault == "not entered") fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write);
  if (fault == "a file above") {
    // The folder has to go first, as a file cannot take the place of a folder.
    fs::remove_all(above);
    ASSERT_FALSE(support::WriteFileAtomically(above, ""));
  }
  if (fault == "a file") {
    fs::remove_all(data);
    ASSERT_FALSE(support::WriteFileAtomically(data, ""));
  }
  if (fault == "own link") link_data(above / "elsewhere");
  if (fault == "another's link") {
    link_data(above / "elsewhere");
    // Here the path given away is the link, in the next case the folder it leads to. The two are
    // refused for different reasons.
    ASSERT_TRUE(test::GiveAway(data));
  }
  if (fault == "own link to another's") {
    link_data(above / "elsewhere");
    ASSERT_TRUE(test::GiveAway(above / "elsewhere"));
  }
  if (fault == "own link to nothing") {
    // The link needs the name free, and "nowhere" is never created, so it dangles.
    fs::remove_all(data);
    fs::create_directory_symlink(above / "nowhere", data);
  }
  if (fault == "own link to an open folder") {
    fs::create_directory(home / "open");
    fs::permissions(home / "open", fs::perms::all);
    // The moved folder keeps its own private mode; only its new parent is open. The case thus
    // shows that the folders above a link's target count, not just those above the link.
    link_data(home / "open/duovex");
  }
}

TEST(Folders, TheDataFolderIsUsedOnlyWhenItIsThePlayersAlone) {
  if (!test::CanPlayOtherAccounts()) GTEST_SKIP() << "Giving files away takes root.";
  // Each refusal is matched as a part of the message. A leading "/share: " pins the blame on the
  // parent folder, while a bare ": " stands after the path of the temporary folder, which is not
  // spelled out here.
  const DataCase cases[] = {
      {"none", nullptr},
      {"open data", nullptr},
      {"shared above", nullptr},
      {"own link", nullptr},
      {"another's", "it belongs to another user"},
      {"open above", "/share: other users can write to it"},
      {"open higher up", ": other users can write to it"},
      {"another's higher up", ": it belongs to another user"},
      {"read-only", "it is read-only"},
      // Its owner's rights count, even for a player who runs as root.
      {"no rights", "Permission denied"},
      {"not entered", "Permission denied"},
      {"a file above", "/share: Not a directory"},
      {"a file", "it is not a folder"},
      {"another's link", "it is a link"},
      {"own link to another's", "/elsewhere: it belongs to another user"},
      {"own link to an open folder", "/open: other users can write to it"},
      {"own link to nothing", "it is a link that leads nowhere"},
  };
  for (const DataCase& test : cases) {
    SCOPED_TRACE(test.fault);
    const test::TempFolder home;
    const fs::path data = home.Path() / "share/duovex";
    {
      // The first lock makes the folder and is gone at the end of this block, so the second
      // attempt starts with a folder that exists and is not held.
      support::HeldFolders folders;
      const DataFolderLock made(folders, data);
    }
    // Left before the damage, as some faults would make the write fail. Whether it survives tells
    // if the lock got as far as sweeping the folder.
    ASSERT_FALSE(support::AppendToFile(data / "stale.tmp", ""));
    DamageData(test.fault, home.Path(), data);

    const test::LogCapture log;
    support::HeldFolders folders;
    if (!test.refusal) {
      EXPECT_NO_THROW(DataFolderLock lock(folders, data));
      // Follows the link in "own link", so the target's mode is checked. For "open data" it shows
      // 0777 narrowed to 0700.
      EXPECT_EQ(fs::status(data).permissions(), kOwnerOnly);
    } else {
      const std::string refused = "The data folder " + data.string() + " cannot be used: ";
      EXPECT_THAT([&] { DataFolderLock lock(folders, data); },
                  testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                      testing::HasSubstr(refused), testing::HasSubstr(test.refusal))));
      // The refusal is both thrown and logged, and logged once only.
      EXPECT_EQ(log.Count(refused), 1);
    }
    // What a refused folder holds, or what its link leads to, is left alone.
    if (fs::is_directory(data)) {
      // A used folder has been swept, a refused one has not. The cases that leave a file or a
      // dangling link have no folder to look in and are passed over.
      EXPECT_EQ(fs::exists(data / "stale.tmp"), test.refusal != nullptr);
    }
  }
}

// Once held, the data folder is where its files go, whatever is renamed or linked above it later.
TEST(Folders, WhatIsDoneAboveTheHeldDataFolderSendsNoFileElsewhere) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "the player's own link" : "a folder");
    const test::TempFolder home;
    const fs::path data = home.Path() / "share/duovex";
    const fs::path held = home.Path() / "held";
    fs::create_directories(held / "duovex");
    if (linked) {
      fs::create_directory(home.Path() / "share");
      fs::create_directory_symlink(held / "duovex", data);
    }
    support::HeldFolders folders;
    // Taken while the names still lead to the real folder; all that follows depends on this order.
    const DataFolderLock lock(folders, linked ? data : held / "duovex");
    const fs::path named = linked ? data : held / "duovex";
    ASSERT_FALSE(support::WriteFileAtomically(named / "damaged", "x"));

    // Another account's folder now stands at every name the game knows the folder by.
    const fs::path theirs = home.Path() / "theirs";
    // Already holds "shared", so a MakeFolders that went by name would find it there and report no
    // error.
    fs::create_directories(theirs / "duovex/shared");
    fs::rename(held, home.Path() / "moved");
    // held/duovex now resolves to theirs/duovex, while the folder that was locked lives on as
    // moved/duovex.
    fs::create_directory_symlink(theirs, held);
    if (linked) {
      // The player's link led through "held" and is misled already; now the link itself is
      // replaced as well.
      fs::remove(data);
      fs::create_directory_symlink(theirs / "duovex", data);
    }

    std::error_code error;
    EXPECT_FALSE(support::WriteFileAtomically(named / "preferences.json", "{}"));
    EXPECT_FALSE(support::AppendToFile(named / "buffer", "event"));
    support::MakeFolders(named / "shared", error);
    EXPECT_FALSE(support::WriteFileAtomically(named / "shared/Image.png", "png"));
    EXPECT_TRUE(support::SetAside(named / "damaged"));
    EXPECT_FALSE(support::SyncFolderOf(named / "preferences.json"));
    EXPECT_EQ(support::ReadFile(named / "buffer"), "event");
    // The four are preferences.json, buffer, shared and damaged.damaged-1.
    EXPECT_EQ(support::EntriesOf(named, error).size(), 4);
    EXPECT_FALSE(support::RemoveAll(named / "shared"));

    // Shows that the picture was not written here and that RemoveAll did not delete this folder of
    // the same name.
    EXPECT_TRUE(fs::is_empty(theirs / "duovex/shared"));
    EXPECT_EQ(fs::directory_iterator(theirs / "duovex")->path().filename(), "shared");
    // Plain filesystem calls go by name, so they must use the new name to see what the held folder
    // received.
    const fs::path moved = home.Path() / "moved/duovex";
    for (const char* name : {"preferences.json", "buffer", "damaged.damaged-1"})
      EXPECT_TRUE(fs::exists(moved / name)) << name;
    EXPECT_FALSE(fs::exists(moved / "shared"));
  }
}

// Not even a player without HOME has their files land in the folder that the game started from.
TEST(Folders, WithoutHomeThePlayersAreInTheAccountsHome) {
  passwd* account = getpwuid(geteuid());
  ASSERT_TRUE(account);
  // Copied at once, since getpwuid returns storage that a later call may overwrite.
  const fs::path home = account->pw_dir;
  const test::ScopedVariable no_home("HOME", "");
  // Where these are set they decide the folders by themselves, and HOME would not be consulted.
  const test::ScopedVariable data("XDG_DATA_HOME", "");
  const test::ScopedVariable cache("XDG_CACHE_HOME", "");
  const test::ScopedVariable config("XDG_CONFIG_HOME", "");
  const EngineOptions options = EngineOptions::FromEnvironment();
  EXPECT_EQ(options.data_folder, home / ".local/share/duovex");
  EXPECT_EQ(options.cache_folder, home / ".cache/duovex");
}

// A folder that another account planted while the player's folder was open to it.
TEST(Folders, AnotherAccountsFolderInThePlayersIsSetAside) {
  if (!test::CanPlayOtherAccounts()) GTEST_SKIP() << "Giving files away takes root.";
  for (const std::string planted : {"share/duovex/shared", "cache/duovex/pictures"}) {
    SCOPED_TRACE(planted);
    const test::TempFolder home;
    const fs::path path = home.Path() / planted;
    const fs::path own = path.parent_path();
    fs::create_directories(path);
    fs::permissions(own, fs::perms::all);
    // Only the inner folder changes hands; the one around it stays the player's, merely open to
    // all, and so can be narrowed and used.
    ASSERT_TRUE(test::GiveAway(path));

    support::HeldFolders folders;
    if (planted.starts_with("share")) {
      const DataFolderLock lock(folders, own);
    } else {
      EXPECT_EQ(UsableCacheFolder(folders, own), own);
    }
    EXPECT_EQ(ModeOf(own), kOwnerOnly);
    EXPECT_TRUE(fs::exists(path.string() + ".damaged-1"));
    // Either nothing stands at the path any more or a new folder without fault does; both outcomes
    // are accepted.
    EXPECT_TRUE(!fs::exists(path) || FaultOfOwnFolder(path).empty());
  }
}

struct CacheCase {
  const char* fault;
  // False means that the game runs on without a cache, not that it fails to start.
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
  // The suffix also matches "another's linked cache", which needs the link in place before it is
  // given away below.
  if (fault == "linked pictures" || fault.ends_with("linked cache")) {
    const fs::path linked = fault == "linked pictures" ? pictures : cache;
    fs::rename(linked, above / "moved");
    fs::create_symlink(above / "moved", linked);
  }
  if (fault == "another's linked cache") {
    ASSERT_TRUE(test::GiveAway(cache));
  }
  if (fault == "file for pictures") {
    // fs::remove deletes a folder only when it is empty, as this one still is after its first use.
    fs::remove(pictures);
    ASSERT_FALSE(support::WriteFileAtomically(pictures, ""));
  }
}

// The player's own that others could write to is narrowed, as the data folder is.
TEST(Folders, TheCacheIsUsedOnlyWhenItIsThePlayersAlone) {
  // A link of the player's own is accepted for the cache folder itself but not for the pictures
  // folder inside it.
  const CacheCase cases[] = {
      {"none", true},
      {"shared above", true},
      {"open cache", true},
      {"group cache", true},
      {"open pictures", true},
      {"open above", false},
      {"linked cache", true},
      {"linked pictures", false},
      {"file for pictures", false},
      {"another's linked cache", false},
  };
  for (const CacheCase& test : cases) {
    SCOPED_TRACE(test.fault);
    // Leaves out just this case, so the others still run without root.
    if (std::string(test.fault).starts_with("another's") && !test::CanPlayOtherAccounts()) continue;
    const test::TempFolder home;
    const fs::path above = home.Path() / "cache";
    const fs::path cache = above / "duovex";
    {
      support::HeldFolders folders;
      ASSERT_EQ(UsableCacheFolder(folders, cache), cache);
    }
    Damage(test.fault, above, cache);
    ASSERT_FALSE(support::WriteFileAtomically(cache / "font_sizes", "bold 40\n"));

    const test::LogCapture log;
    support::HeldFolders folders;
    EXPECT_EQ(UsableCacheFolder(folders, cache), test.used ? cache : fs::path());
    EXPECT_EQ(log.Count("runs without its cache"), test.used ? 0 : 1);
    if (test.used) {
      // Uses fs::status because in "linked cache" the path is a link, whose own mode says nothing
      // about the folder.
      for (const fs::path& own : {cache, cache / kPicturesFolder})
        EXPECT_EQ(fs::status(own).permissions(), kOwnerOnly) << own;
    }
  }
}

TEST(Folders, AGameWithoutItsCacheWritesNothingThere) {
  const test::TempFolder cache;
  // The link leads nowhere, and a pictures folder that is a link is refused, so the whole cache
  // goes unused.
  fs::create_symlink("/nowhere", cache.Path() / kPicturesFolder);
  test::EngineHarness app({.cache_folder = cache.Path()});
  // Gives the engine a font size that it would otherwise note in the cache, and the four steps run
  // past the first ones, whose sizes are kept.
  TextLayout({.text = "12", .style = {.size = 30}});
  app.Step(4);
  EXPECT_EQ(fs::directory_iterator(cache.Path())->path().filename(), kPicturesFolder);
  EXPECT_EQ(app.Log().Count("runs without its cache"), 1);
}

}  // namespace
}  // namespace duovex::engine
