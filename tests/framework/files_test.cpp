/*
 * Checks the enciphered line files and the signed dictionary built on them, mostly by breaking
 * files on disk and loading them again. A dictionary is a pair, the data and a signature, each
 * written to a ".tmp" copy first and then renamed into place. Tests use the harness's own data
 * folder, and some record the file system calls made there to check their order and number. A load
 * that finds nothing valid yields the default, here -1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/core/settings.h"
#include "framework/file/dictionary_file.h"
#include "framework/file/local_file_reader.h"
#include "framework/file/local_file_writer.h"
#include "support/files.h"
#include "support/text.h"
#include "tests/support/disk_calls.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  fs::path PathOf(const char* name) const { return harness.DataFolder() / name; }
  EncryptedLocalReader Reader(const char* name) const {
    return {PathOf(name), DictionaryFile::EncryptionKey(), DictionaryFile::EncryptionIV()};
  }
  EncryptedLocalWriter Writer(const char* name) const {
    return {PathOf(name), DictionaryFile::MakeConverter()};
  }
  // A new object each time, so the value comes from the disk and not from memory.
  static int Stored() { return DictionaryFile("store").GetInt("n", -1); }
  // The last argument writes the pair at once.
  static void Store(int n) { DictionaryFile("store").SetInt("n", n, true); }

  test::EngineHarness harness;
};

TEST_F(FilesTest, EncipheredLinesReadBack) {
  Writer("lines").WriteLine("truncated by the next writer");
  // Opening a writer empties the file, so the line written above is gone.
  auto writer = Writer("lines");
  for (const char* record : {"a", " ", "b", ""}) writer.WriteLine(record);

  // Read while the writer is still open: each line must have reached the file by the time
  // WriteLine returns.
  const auto lines = support::Split(LocalFileReader(PathOf("lines")).ReadToEnd().value(), "\n");
  // Four lines and the empty piece after the last line break.
  ASSERT_EQ(lines.size(), 5u);
  // One cipher block of 16 bytes is 24 characters of Base64. The blank record enciphers to nothing
  // and leaves an empty line.
  EXPECT_EQ(lines[0].size(), 24u);
  EXPECT_EQ(lines[1], "");
  auto reader = Reader("lines");
  EXPECT_EQ(reader.ReadToEnd(), "a\n\nb");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  EXPECT_EQ(reader.ReadToEnd(), std::nullopt);
  EXPECT_EQ(fs::status(PathOf("lines")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(Reader("missing"), IOException);
  EXPECT_THROW(Writer("missing/lines"), IOException);
}

TEST_F(FilesTest, ADictionaryKeepsItsFormatAndItsTypes) {
  DictionaryFile file("store", "seal", "salt");
  EXPECT_TRUE(harness.Log().Contains("file. First launch?"));
  file.SetString("s", "é😀");
  file.SetLong("l", -5'000'000'000);
  file.SetFloat("f", 1.5f);
  file.SetBool("b", true, true);
  // Set after the last write, so it is in memory alone, and Load drops it.
  file.SetInt("unwritten", 1);

  EXPECT_EQ(Reader("store").ReadLine(), R"({"s":"é😀","l":"-5000000000","f":"1.5","b":"True"})");
  // The signature is the MD5 of the JSON between two salts, with a "?" for each UTF-16 unit
  // outside ASCII: one for "é" and two for the emoji.
  EXPECT_EQ(
      Reader("seal").ReadLine(),
      MD5Tool::CalculateMD5Hash(R"(salt{"s":"???","l":"-5000000000","f":"1.5","b":"True"}salt)"));
  EXPECT_EQ(MD5Tool::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_FALSE(fs::exists(PathOf("store.tmp")) || fs::exists(PathOf("seal.tmp")));

  file.Load();
  EXPECT_EQ(file.GetString("s"), "é😀");
  EXPECT_EQ(file.GetLong("l"), -5'000'000'000);
  EXPECT_EQ(file.GetFloat("f"), 1.5f);
  EXPECT_TRUE(file.GetBool("b"));
  EXPECT_EQ(file.GetInt("unwritten", 9), 9);
  // -5000000000 does not fit an int; it is refused, not cut down.
  EXPECT_THROW(file.GetInt("l"), FormatException);
  file.Remove("s");
  // Remove has written the file without a further call.
  EXPECT_FALSE(DictionaryFile("store", "seal", "salt").HasKey("s"));
}

TEST_F(FilesTest, ADamagedDictionaryStartsEmpty) {
  // In turn: data that the signature does not match, JSON that is no object, text that is not
  // enciphered, an emptied signature, a missing signature, and another key. The key stays changed,
  // so that case comes last.
  const std::function<void()> damages[] = {
      [&] { Writer("store").WriteLine(R"({"n":"2"})"); },
      [&] { Writer("store").WriteLine("[]"); },
      [&] { LocalFileWriter(PathOf("store")).WriteLine("not Base64!"); },
      [&] { Writer("store.signature"); },
      [&] { fs::remove(PathOf("store.signature")); },
      [&] { engine::Settings::Current().Set("files.encryptionKey", std::string(32, 'a')); },
  };
  for (const auto& damage : damages) {
    // Each round also shows that a write succeeds over what the last damage left behind.
    Store(1);
    ASSERT_EQ(Stored(), 1);
    damage();
    EXPECT_EQ(Stored(), -1);
  }
}

// After a power cut the pair is the old one, the new one, or one of the two moved into place with
// the other still a copy, which the next load mends. The copies are synced side by side.
TEST_F(FilesTest, AWriteIsOnTheDiskBeforeItCounts) {
  const test::DiskCalls disk(harness.DataFolder());
  Store(1);
  const std::vector<std::string> calls = disk.Calls();
  ASSERT_EQ(calls.size(), 5u) << testing::PrintToString(calls);
  // The two copies may be synced in either order, but both before the first rename; otherwise a
  // name could point to contents that a power cut loses. Syncing the folder makes the renames
  // last.
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 2),
              testing::UnorderedElementsAre("sync store.tmp", "sync store.signature.tmp"));
  EXPECT_THAT(std::vector(calls.begin() + 2, calls.end()),
              testing::ElementsAre("rename store.tmp store",
                                   "rename store.signature.tmp store.signature", "sync ."));
}

// Each sync takes 30 ms, as on slow flash.
TEST_F(FilesTest, AWriteSoonWaitsForNoDiskAndTheNextLoadOrWriteWaitsForIt) {
  const test::DiskCalls disk(harness.DataFolder(), std::chrono::milliseconds(30));
  DictionaryFile file("store");
  for (int n = 1; n <= 3; ++n) {
    file.SetInt("n", n);
    file.WriteSoon();
  }
  // The syncs run on another thread, so this one has spent no time in them.
  EXPECT_EQ(disk.OwnThreadSyncTime(), std::chrono::nanoseconds(0));
  // The load waits for the pending write and sees the last of the three values.
  EXPECT_EQ(Stored(), 3);
  file.SetInt("n", 4);
  file.WriteSoon();
  // This write must come after the pending 4, or the older value would end up on the disk.
  Store(5);
  EXPECT_EQ(Stored(), 5);
}

TEST_F(FilesTest, ADictionaryThatTheFilesHoldAlreadyIsNotWrittenAgain) {
  Store(1);
  // Created after the first Store, so that its calls are not counted.
  const test::DiskCalls disk(harness.DataFolder());
  DictionaryFile file("store");
  file.SetInt("n", 1, true);
  EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  file.SetInt("n", 2, true);
  EXPECT_EQ(disk.Calls().size(), 5u);
  fs::remove(PathOf("store.signature"));
  const std::size_t before = disk.Calls().size();
  // The values have not changed, but the missing signature makes a write necessary.
  file.Write();
  EXPECT_EQ(disk.Calls().size() - before, 5u) << "a pair that has gone is written again";
  EXPECT_EQ(Stored(), 2);
}

TEST_F(FilesTest, AnInterruptedWriteLosesNothing) {
  Store(1);
  // A folder that is not empty stands where the signature's copy should go, so the write fails
  // before either rename and the old pair stays.
  fs::create_directories(PathOf("store.signature.tmp/blocked"));
  Store(2);
  EXPECT_TRUE(harness.Log().Contains("[Analytics] Error writing to file"));
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(fs::exists(PathOf("store.tmp")));
  fs::remove_all(PathOf("store.signature.tmp"));

  // Killed between the two renames: new data, the old signature, and the new one still a copy.
  fs::copy(PathOf("store.signature"), PathOf("old"));
  Store(3);
  fs::rename(PathOf("store.signature"), PathOf("store.signature.tmp"));
  fs::rename(PathOf("old"), PathOf("store.signature"));
  // The old signature does not match the new data but its copy does, so the load moves the copy
  // into place. The second load finds a whole pair.
  EXPECT_EQ(Stored(), 3);
  EXPECT_FALSE(fs::exists(PathOf("store.signature.tmp")));
  EXPECT_EQ(Stored(), 3);

  // A power cut that kept the signature's move and not the data's: the old data, the new
  // signature, and the new data still a copy.
  fs::copy(PathOf("store"), PathOf("old"));
  Store(4);
  fs::rename(PathOf("store"), PathOf("store.tmp"));
  fs::rename(PathOf("old"), PathOf("store"));
  EXPECT_EQ(Stored(), 4);
  EXPECT_FALSE(fs::exists(PathOf("store.tmp")));
  EXPECT_EQ(Stored(), 4);
  // The same when the pair had no data before.
  fs::rename(PathOf("store"), PathOf("store.tmp"));
  // The data file is missing altogether, but the signature matches the copy, which is taken.
  EXPECT_EQ(Stored(), 4);

  // A copy that the signature does not sign is no data of the pair's.
  Store(5);
  fs::copy(PathOf("store"), PathOf("old"));
  Store(6);
  fs::remove(PathOf("store"));
  fs::rename(PathOf("old"), PathOf("store.tmp"));
  // The signature belongs to 6 and the copy holds 5, so nothing valid is left.
  EXPECT_EQ(Stored(), -1);
}

TEST_F(FilesTest, ADictionaryThatCannotBeReadIsNotWrittenOver) {
  Store(1);
  {
    test::DiskCalls disk(harness.DataFolder());
    // A read error does not show that the data is damaged, so the dictionary starts empty but must
    // not replace a file that may be intact.
    disk.Fail("read store", EIO);
    EXPECT_EQ(Stored(), -1);
    Store(2);
    EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  }
  EXPECT_TRUE(harness.Log().Contains("it is not written"));
  EXPECT_EQ(Stored(), 1);
}

TEST_F(FilesTest, ADictionaryThatIsNoPlainFileIsSetAsideUnread) {
  // Reading this link would never come to an end, so it has to be recognised before it is read.
  fs::create_symlink("/dev/zero", PathOf("store"));
  EXPECT_EQ(Stored(), -1);
  EXPECT_TRUE(fs::is_symlink(PathOf("store.damaged-1")));
  // Moving the link aside freed the name, so the dictionary can be stored again.
  Store(2);
  EXPECT_EQ(Stored(), 2);

  fs::remove(PathOf("store"));
  // Opening a pipe without a writer would normally block, so the load must not wait on it. It is
  // set aside under the next free number.
  ASSERT_EQ(mkfifo(PathOf("store").c_str(), 0600), 0);
  EXPECT_EQ(Stored(), -1);
  EXPECT_TRUE(fs::is_fifo(PathOf("store.damaged-2")));
}

}  // namespace
}  // namespace duovex::framework
