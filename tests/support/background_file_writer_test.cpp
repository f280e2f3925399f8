#include <fcntl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "support/background_file_writer.h"
#include "support/files.h"
#include "support/held_folders.h"
#include "support/save_outcomes.h"
#include "support/writer_threads.h"
#include "tests/support/disk_calls.h"
#include "tests/support/temp_folder.h"

namespace duovex::support {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The suite's name puts it among the tests that run under ThreadSanitizer.
struct WriterThread : testing::Test {
  test::TempFolder folder;
  std::filesystem::path file = folder.Path() / "file";

  static BackgroundFileWriter::Content Text(std::string text) {
    return [text] { return text; };
  }
};

TEST_F(WriterThread, WritesTheNewestContentInOrderAndNothingThatIsOnTheDiskAlready) {
  ASSERT_FALSE(WriteFileAtomically(file, "0"));
  const test::DiskCalls disk(folder.Path(), 5ms);
  BackgroundFileWriter writer(file, "0");
  std::vector<int> made;  // On the writer's thread; read after Wait.
  for (int i = 0; i <= 40; ++i) {
    writer.Write([i, &made] { return made.push_back(i), std::to_string(i); });
  }
  EXPECT_FALSE(writer.Wait());
  EXPECT_TRUE(std::ranges::is_sorted(made) && made.back() == 40);
  EXPECT_LT(made.size(), 41u) << "a content that waited should give way to a newer one";
  EXPECT_EQ(ReadFile(file), "40");
  EXPECT_EQ(disk.Calls().size(), 3 * std::ranges::count_if(made, [](int i) { return i > 0; }))
      << "0 was on the disk";

  const std::size_t calls = disk.Calls().size();
  writer.Write(Text("40"));
  writer.Wait();
  EXPECT_EQ(disk.Calls().size(), calls);
  for (const bool linked : {false, true}) {
    std::filesystem::remove(file);
    if (linked) {
      ASSERT_FALSE(WriteFileAtomically(folder.Path() / "elsewhere", "40"));
      std::filesystem::create_symlink(folder.Path() / "elsewhere", file);
    }
    writer.Write(Text("40"));
    writer.Wait();
    EXPECT_EQ(ReadFile(file), "40") << "a file that has gone, even for a link, is written again";
  }
}

TEST_F(WriterThread, AWriteTakesNoTimeAndAWaitLastsUntilTheFileIsOnTheDisk) {
  const test::DiskCalls disk(folder.Path(), 100ms);
  BackgroundFileWriter writer(file, std::nullopt);
  const auto began = std::chrono::steady_clock::now();
  writer.Write(Text("new"));
  EXPECT_LT(std::chrono::steady_clock::now() - began, 100ms);
  EXPECT_FALSE(writer.Wait());
  EXPECT_GE(std::chrono::steady_clock::now() - began, 200ms);
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_THAT(disk.Calls(), ElementsAre("sync file.tmp", "rename file.tmp file", "sync ."));
}

TEST_F(WriterThread, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain) {
  BackgroundFileWriter writer(file, std::nullopt);
  writer.Write(Text("old"));
  EXPECT_FALSE(writer.Wait());
  // Permissions do not stop root, but a folder in the temporary file's place does.
  std::filesystem::create_directory(TemporaryPathOf(file));
  writer.Write(Text("new"));
  EXPECT_TRUE(writer.Wait());
  EXPECT_EQ(ReadFile(file), "old");

  std::filesystem::remove(TemporaryPathOf(file));
  writer.Write(Text("new"));
  EXPECT_FALSE(writer.Wait());
  EXPECT_EQ(ReadFile(file), "new");
  const auto results = writer.TakeResults();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(!results[0] && results[1] && !results[2]);
  EXPECT_TRUE(writer.TakeResults().empty());
}

// Saving works again only once every file that failed has been written, and a write that a wipe's
// closed folder refused is no failure; a writer whose caller tells the player itself reports none.
TEST_F(WriterThread, EachTurnOfSavingIsTakenOnce) {
  SaveOutcomes outcomes;
  const auto other = folder.Path() / "other";
  BackgroundFileWriter writer(file, std::nullopt);
  BackgroundFileWriter own(other, std::nullopt, BackgroundFileWriter::Outcomes::CallersOwn);
  std::filesystem::create_directory(TemporaryPathOf(file));
  std::filesystem::create_directory(TemporaryPathOf(other));
  own.Write(Text("shared"));
  own.Wait();
  EXPECT_EQ(outcomes.TakeTurn(), std::nullopt);

  SaveOutcomes::Report(other, std::make_error_code(std::errc::operation_canceled));
  EXPECT_EQ(outcomes.TakeTurn(), std::nullopt);
  SaveOutcomes::Report(other, std::make_error_code(std::errc::read_only_file_system));
  writer.Write(Text("a"));
  writer.Wait();
  EXPECT_EQ(outcomes.TakeTurn(), std::make_error_code(std::errc::read_only_file_system));
  writer.Write(Text("b"));
  writer.Wait();
  EXPECT_EQ(outcomes.TakeTurn(), std::nullopt);

  std::filesystem::remove(TemporaryPathOf(file));
  writer.Write(Text("c"));
  writer.Wait();
  EXPECT_EQ(outcomes.TakeTurn(), std::nullopt) << "the other file still fails";
  SaveOutcomes::Report(other, {});
  EXPECT_EQ(outcomes.TakeTurn(), std::error_code());
  EXPECT_EQ(outcomes.TakeTurn(), std::nullopt);

  // What is never written again fails until anything is written.
  SaveOutcomes::ReportOneOff(std::make_error_code(std::errc::no_space_on_device));
  EXPECT_EQ(outcomes.TakeTurn(), std::make_error_code(std::errc::no_space_on_device));
  writer.Write(Text("d"));
  writer.Wait();
  EXPECT_EQ(outcomes.TakeTurn(), std::error_code());
}

// The copy of a move that failed is removed from the folder that the game holds, whatever stands
// at the folder's name by then.
TEST_F(WriterThread, AFailedMoveRemovesItsCopyFromTheHeldFolder) {
  const std::filesystem::path held = folder.Path() / "held";
  const std::filesystem::path moved = folder.Path() / "moved";
  std::filesystem::create_directory(held);
  HeldFolders folders;
  folders.Hold(held, open(held.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  std::filesystem::rename(held, moved);
  std::filesystem::create_directory(held);
  std::ofstream(held / "file.tmp") << "decoy";
  // A folder that is not empty in the file's place fails the move.
  std::filesystem::create_directories(moved / "file/inside");
  {
    BackgroundFileWriter writer(held / "file", std::nullopt);
    writer.Write(Text("new"));
    EXPECT_TRUE(writer.Wait());
  }
  EXPECT_FALSE(std::filesystem::exists(moved / "file.tmp"));
  // By name, as what is below the held folder's name is no longer the folder.
  std::string decoy;
  std::ifstream(held / "file.tmp") >> decoy;
  EXPECT_EQ(decoy, "decoy");
}

TEST_F(WriterThread, AdditionsFollowTheirContentInOrderAndNoneFollowsAFailedOne) {
  BackgroundFileWriter writer(file, std::nullopt);
  writer.Write(Text("a\n"));
  for (const char* line : {"b\n", "c\n"}) writer.Append(line);
  EXPECT_FALSE(writer.Wait());
  EXPECT_EQ(ReadFile(file), "a\nb\nc\n");

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  writer.Append("d\n");
  EXPECT_TRUE(writer.Wait());
  std::filesystem::remove(file);
  writer.Append("e\n");
  EXPECT_TRUE(writer.Wait()) << "the file lacks d";
  EXPECT_FALSE(std::filesystem::exists(file));
  writer.Write(Text("a\nd\ne\n"));
  writer.Append("f\n");
  EXPECT_FALSE(writer.Wait());
  EXPECT_EQ(ReadFile(file), "a\nd\ne\nf\n");
}

TEST_F(WriterThread, StoppingWritesWhatWasHandedOver) {
  const test::DiskCalls disk(folder.Path(), 20ms);
  {
    BackgroundFileWriter writer(file, std::nullopt);
    writer.Write(Text("first"));
    writer.Write(Text("last"));
  }
  EXPECT_EQ(ReadFile(file), "last");
}

// What a pause or the quit hands over while holding goes as one write for each file, the files side
// by side and their folder synced once after them; whoever waits for one writer meanwhile has it
// write at once.
TEST_F(WriterThread, AHoldJoinsEachFilesChangesAndItsEndWritesTheFilesSideBySide) {
  const std::filesystem::path other = folder.Path() / "other";
  const test::DiskCalls disk(folder.Path(), 50ms);
  BackgroundFileWriter writer(file, std::nullopt);
  BackgroundFileWriter other_writer(other, std::nullopt);
  WriteHold hold;
  for (const char* text : {"1", "2"}) {
    writer.Write(Text(text));
    other_writer.Write(Text(text));
  }
  std::this_thread::sleep_for(20ms);
  EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  EXPECT_FALSE(hold.Release());
  EXPECT_EQ(ReadFile(file), "2");
  EXPECT_EQ(ReadFile(other), "2");
  EXPECT_THAT(disk.Calls(), testing::UnorderedElementsAre("sync file.tmp", "sync other.tmp",
                                                          "rename file.tmp file",
                                                          "rename other.tmp other", "sync ."))
      << "one synced copy and rename for each, and one sync of their folder";
  EXPECT_EQ(disk.SyncsInSeries(), 2);

  const WriteHold another;
  writer.Write(Text("3"));
  EXPECT_FALSE(writer.Wait());
  EXPECT_EQ(ReadFile(file), "3");
}

// An ad's pause leaves the wait to a thread of its own; meanwhile the game goes on, and a writer
// may end (a deletion of the player's data) or begin. Neither waits for the disk, and the wait
// calls neither once it has gone.
TEST_F(WriterThread, WritersComeAndGoWhileAReleasedHoldIsWaitedForElsewhere) {
  const test::DiskCalls disk(folder.Path(), 300ms);
  BackgroundFileWriter busy(file, std::nullopt);
  std::optional<BackgroundFileWriter> idle(std::in_place, folder.Path() / "idle", std::nullopt);
  WriteHold hold;
  busy.Write(Text("held"));
  std::future<std::error_code> saved = hold.ReleaseElsewhere();
  std::this_thread::sleep_for(50ms);

  const auto began = std::chrono::steady_clock::now();
  idle.reset();
  std::optional<BackgroundFileWriter> made(std::in_place, folder.Path() / "made", std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 150ms) << "not for the save's syncs";
  made->Write(Text("made"));
  made.reset();
  EXPECT_FALSE(saved.get());
  EXPECT_EQ(ReadFile(file), "held");
  EXPECT_EQ(ReadFile(folder.Path() / "made"), "made");
}

// Another thread waits for the future, so a hold must not keep it waiting.
TEST_F(WriterThread, WhatIsAwaitedElsewhereIsWrittenAtOnceHoldOrNot) {
  BackgroundFileWriter writer(file, std::nullopt);
  EXPECT_FALSE(writer.Written().get()) << "nothing handed over is as good as written";
  const WriteHold hold;
  writer.Write(Text("1"));
  writer.Append("2");
  const std::shared_future<std::error_code> written = writer.Written();
  writer.Append("3");
  ASSERT_EQ(written.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(written.get());
  EXPECT_THAT(ReadFile(file), testing::Optional(testing::StartsWith("12")));
}

}  // namespace
}  // namespace duovex::support
