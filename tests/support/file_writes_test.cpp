#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <semaphore>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/held_folders.h"
#include "tests/support/other_account.h"
#include "tests/support/temp_folder.h"

namespace duovex::support {
namespace {

namespace fs = std::filesystem;

// What another account, or a killed run, may have left at a name the game writes.
enum class Planted { Link, Pipe, HardLink };

struct WriteCase {
  const char* writer;
  Planted planted;
  bool at_temporary_name;
  // Whether the write replaces what was planted, or else refuses to write.
  bool replaces;
};

// A private file of the player's, elsewhere, and the names the writes go to.
class PlantedNames : public testing::Test {
 protected:
  PlantedNames() {
    EXPECT_FALSE(WriteFileAtomically(outside_, "private"));
    chmod(outside_.c_str(), 0600);
  }

  void Plant(Planted planted, const fs::path& at) {
    if (planted == Planted::Link) fs::create_symlink(outside_, at);
    if (planted == Planted::Pipe) {
      ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
      // With a reader there, a write that opened the pipe would go through rather than hang.
      reader_ = open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (planted == Planted::HardLink) fs::create_hard_link(outside_, at);
  }

  static std::error_code WriteWith(const std::string& writer, const fs::path& path) {
    if (writer == "append") return AppendToFile(path, "new");
    if (writer == "atomic") return WriteFileAtomically(path, "new", Durability::Cached);
    CopyIdentity copy;
    std::error_code error = WriteTemporaryCopy(path, "new", copy, Durability::Cached);
    return error ? error : MoveCopyIntoPlace(path, copy);
  }

  ~PlantedNames() override { EndReading(); }
  void EndReading() {
    if (reader_ >= 0) close(reader_);
    reader_ = -1;
  }

  int reader_ = -1;
  const test::TempFolder elsewhere_;
  const test::TempFolder folder_;
  const fs::path outside_ = elsewhere_.Path() / "private";
  const fs::path file_ = folder_.Path() / "file";
};

TEST_F(PlantedNames, AreReplacedOrRefusedNeverWrittenThrough) {
  const WriteCase cases[] = {
      {"atomic", Planted::Link, true, true},     {"atomic", Planted::Pipe, true, true},
      {"atomic", Planted::HardLink, true, true}, {"atomic", Planted::Link, false, true},
      {"atomic", Planted::Pipe, false, true},    {"atomic", Planted::HardLink, false, true},
      {"pair", Planted::Link, true, true},       {"pair", Planted::Pipe, true, true},
      {"pair", Planted::HardLink, true, true},   {"pair", Planted::Link, false, true},
      {"pair", Planted::Pipe, false, true},      {"pair", Planted::HardLink, false, true},
      {"append", Planted::Link, false, false},   {"append", Planted::Pipe, false, false},
  };
  for (const WriteCase& test : cases) {
    SCOPED_TRACE(std::string(test.writer) + " planted " +
                 std::to_string(static_cast<int>(test.planted)) +
                 (test.at_temporary_name ? " at the temporary name" : " at the name"));
    EndReading();
    fs::remove(file_);
    fs::remove(TemporaryPathOf(file_));
    Plant(test.planted, test.at_temporary_name ? TemporaryPathOf(file_) : file_);

    const std::error_code error = WriteWith(test.writer, file_);

    EXPECT_EQ(ReadFile(outside_), "private");
    EXPECT_EQ(fs::status(outside_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(!error, test.replaces) << error.message();
    EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryPathOf(file_))));
    if (test.replaces) {
      // Reading a pipe would wait for a writer.
      ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
      EXPECT_EQ(ReadFile(file_), "new");
    }
  }
}

// A link put at the temporary name after the copy is written, when a look could not catch it
// before the rename, is removed rather than taken for the copy.
TEST_F(PlantedNames, ALinkSwappedInForTheCopyNeverReachesTheName) {
  ASSERT_FALSE(WriteFileAtomically(file_, "old"));
  CopyIdentity copy;
  ASSERT_FALSE(WriteTemporaryCopy(file_, "new", copy, Durability::Cached));
  fs::create_symlink(outside_, folder_.Path() / "swap");
  fs::rename(folder_.Path() / "swap", TemporaryPathOf(file_));

  EXPECT_TRUE(MoveCopyIntoPlace(file_, copy));
  EXPECT_EQ(ReadFile(file_), "old");
  EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryPathOf(file_))));

  // A process that keeps swapping links in, as fast as it can.
  std::jthread swapper([&](const std::stop_token& stop) {
    const fs::path link = folder_.Path() / "swap";
    std::error_code ignored;
    while (!stop.stop_requested()) {
      fs::create_symlink(outside_, link, ignored);
      fs::rename(link, TemporaryPathOf(file_), ignored);
    }
  });
  int written = 0;
  for (int i = 0; i < 2'000; ++i) {
    const std::string content = "new " + std::to_string(i);
    if (!WriteFileAtomically(file_, content, Durability::Cached)) {
      ++written;
      ASSERT_EQ(ReadFile(file_), content);
    }
    ASSERT_FALSE(fs::is_symlink(fs::symlink_status(file_))) << "after write " << i;
  }
  swapper.request_stop();
  swapper.join();
  EXPECT_EQ(ReadFile(outside_), "private");
  EXPECT_GT(written, 0);
}

TEST_F(PlantedNames, AFolderAtTheTemporaryNameStaysAndFailsTheWrite) {
  fs::create_directory(TemporaryPathOf(file_));
  EXPECT_TRUE(WriteFileAtomically(file_, "new"));
  EXPECT_TRUE(fs::is_directory(TemporaryPathOf(file_)));
  EXPECT_FALSE(fs::exists(file_));
}

// Each folder made is for its owner only, those above it too, while one there already is kept.
TEST(Folders, AreMadeForTheirOwnerOnlyUnderALooseUmask) {
  const test::TempFolder folder;
  fs::create_directory(folder.Path() / "kept");
  fs::permissions(folder.Path() / "kept", fs::perms::all);
  const mode_t umask_before = umask(0);
  std::error_code error;
  const bool made = MakeFolders(folder.Path() / "kept/cache/game", error);
  const bool made_again = MakeFolders(folder.Path() / "kept/cache/game", error);
  umask(umask_before);

  EXPECT_TRUE(made);
  EXPECT_FALSE(made_again);
  EXPECT_FALSE(error);
  EXPECT_EQ(fs::status(folder.Path() / "kept").permissions(), fs::perms::all);
  for (const char* made_folder : {"kept/cache", "kept/cache/game"})
    EXPECT_EQ(fs::status(folder.Path() / made_folder).permissions(), fs::perms::owner_all);
}

TEST(Folders, AFileInTheWayIsAnError) {
  const test::TempFolder folder;
  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "file", ""));
  std::error_code error;
  EXPECT_FALSE(MakeFolders(folder.Path() / "file", error));
  EXPECT_EQ(error, std::errc::not_a_directory);
  EXPECT_FALSE(MakeFolders(folder.Path() / "file/below", error));
  EXPECT_TRUE(error);
}

TEST(Folders, LoseWhatAKilledRunLeftAtTemporaryNames) {
  const test::TempFolder folder;
  const fs::path at = folder.Path();
  for (const char* name : {"a.tmp", "kept", "b.signature.tmp"})
    ASSERT_FALSE(AppendToFile(at / name, "x"));
  fs::create_directory(at / "folder.tmp");
  fs::create_symlink(at / "folder.tmp", at / "link.tmp");
  ASSERT_EQ(mkfifo((at / "pipe.tmp").c_str(), 0600), 0);
  fs::create_symlink(at / "kept", at / "c.signature.tmp");

  RemoveTemporaries(at, ".signature.tmp");

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(at)) left.push_back(entry.path().filename());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"b.signature.tmp", "folder.tmp", "kept"}));
}

// Files of another account's in the game's folders are damaged: read as refused and never added to.
// The installed ones, read through links, may belong to anyone.
TEST(OtherAccounts, FilesAreRefusedUnlessLinksAreFollowed) {
  const test::TempFolder folder;
  const fs::path file = folder.Path() / "buffer";
  ASSERT_FALSE(WriteFileAtomically(file, "theirs"));
  const HeldFolders other(geteuid() + 4242);
  ReadFailure failure{};
  EXPECT_EQ(ReadFile(file, kLargestReadFile, &failure), std::nullopt);
  EXPECT_EQ(failure, ReadFailure::Refused);
  EXPECT_EQ(ReadFile(file, kLargestReadFile, nullptr, Links::Followed), "theirs");
  EXPECT_TRUE(AppendToFile(file, "ours"));
  EXPECT_EQ(ReadFile(file, kLargestReadFile, nullptr, Links::Followed), "theirs");
}

// Root's file, as a run under sudo leaves it: a rename in the player's folder needs no right to
// read it, so it is refused as damaged rather than left in the way of every later write.
TEST(OtherAccounts, AFileThatThePlayerCannotReadIsRefusedToo) {
  if (!test::CanPlayOtherAccounts()) GTEST_SKIP() << "Playing another account takes root.";
  const test::TempFolder folder;
  const fs::path file = folder.Path() / "preferences.json";
  ASSERT_FALSE(WriteFileAtomically(file, "root's"));
  ASSERT_TRUE(test::GiveAway(folder.Path()));
  EXPECT_TRUE(test::RunAs(test::kAnotherAccount, [&] {
    ReadFailure failure{};
    return !ReadFile(file, kLargestReadFile, &failure) && failure == ReadFailure::Refused &&
           SetAside(file) && !WriteFileAtomically(file, "the player's");
  }));
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "root's");
}

// A use of the files that lasts until it is let go, as a write waiting for the disk does.
class LongUse {
 public:
  LongUse() {
    thread_ = std::jthread([this] {
      const FolderUse use;
      begun_.release();
      end_.acquire();
    });
    begun_.acquire();
  }
  LongUse(const LongUse&) = delete;
  ~LongUse() { End(); }

  void End() {
    if (std::exchange(ended_, true)) return;
    end_.release();
    thread_.join();
  }

 private:
  std::binary_semaphore begun_{0}, end_{0};
  bool ended_ = false;
  std::jthread thread_;
};

bool Within2s(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return done();
}

// A stop waits for the uses begun before it and for none begun after: a write from then on is
// turned down at once, and the stop is done once the earlier uses are, however long later ones
// take.
TEST(Folders, AStopOfWritesWaitsForTheUsesBegunBeforeItAndNoOther) {
  const test::TempFolder folder;
  const HeldFolders folders;
  LongUse earlier;
  std::atomic<bool> stopped = false;
  std::jthread closing([&] {
    StopWritesBelow(folder.Path(), {});
    stopped = true;
  });
  EXPECT_TRUE(Within2s([&] {
    return WriteFileAtomically(folder.Path() / "late", "x") == std::errc::operation_canceled;
  }));
  LongUse later;
  EXPECT_FALSE(stopped);
  earlier.End();
  EXPECT_TRUE(Within2s([&] { return stopped.load(); }));
  later.End();
  closing.join();
  ResumeWrites();
}

// Once writes below a folder stop, nothing there is made, written, added to or moved but in the
// entries spared; what is there can still be read, listed and removed, which is how it is emptied.
TEST(Folders, OnceWritesStopNothingBelowTheFolderChangesButByRemoval) {
  const test::TempFolder folder;
  const fs::path at = folder.Path();
  std::error_code error;
  ASSERT_TRUE(MakeFolders(at / "kept", error));
  for (const char* name : {"damaged", "kept/damaged"})
    ASSERT_FALSE(WriteFileAtomically(at / name, "x"));
  const HeldFolders folders;
  StopWritesBelow(at, {"kept"});
  const auto refused = [](std::error_code error) { return error == std::errc::operation_canceled; };
  const std::pair<const char*, std::function<bool()>> changes[] = {
      {"a write", [&] { return refused(WriteFileAtomically(at / "new", "x")); }},
      {"an addition", [&] { return refused(AppendToFile(at / "damaged", "x")); }},
      {"a setting aside", [&] { return !SetAside(at / "damaged"); }},
      {"a spared entry set aside under a name that is not", [&] { return !SetAside(at / "kept"); }},
      {"a folder made", [&] { return !MakeFolders(at / "made/below", error) && refused(error); }},
  };
  for (const auto& [change, refuses] : changes) EXPECT_TRUE(refuses()) << change;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(at)) left.push_back(entry.path().filename());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"damaged", "kept"}));
  EXPECT_EQ(ReadFile(at / "damaged"), "x");

  EXPECT_FALSE(WriteFileAtomically(at / "kept/new", "y"));
  EXPECT_TRUE(SetAside(at / "kept/damaged"));
  EXPECT_TRUE(MakeFolders(at / "kept/made", error));
  EXPECT_EQ(EntriesOf(at, error).size(), 2u);
  EXPECT_FALSE(RemoveAll(at / "damaged"));
  EXPECT_FALSE(fs::exists(at / "damaged"));
  ResumeWrites();
}

}  // namespace
}  // namespace duovex::support
