#pragma once

#include <filesystem>
#include <system_error>

namespace duovex::support {

// A thread that writes files for others. Every live one is known, so that a pause or the quit can
// wait for them all at once and the files they were handed are synced side by side.
//
// While a WriteHold lives, a writer starts no write unless it is waited for or stops, so that the
// changes made to one file in a pause or the quit join into one write with the newest content; the
// wait for them all then syncs each folder they renamed files in once.
class WriterThread {
 public:
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  // Blocks until every writer has written what it was handed, then syncs once each folder whose
  // sync a writer left to it, and gives the error of that. Called with no hold alive, on the thread
  // that held. The writers' own errors are theirs to report.
  static std::error_code WaitForAll();

 protected:
  WriterThread();
  // The derived writer must have stopped its thread first.
  virtual ~WriterThread();

  // Whether a write may start now. Read under the writer's own lock.
  static bool Holding();
  // Blocks until what was handed over is written.
  virtual void WaitUntilWritten() = 0;
  // Wakes the writer's thread, as a hold has ended.
  virtual void Wake() = 0;

 private:
  friend class WriteHold;
  static void WakeAll();
};

// Holds back writes that are handed over while it lives. Main thread only; holds may nest.
class WriteHold {
 public:
  WriteHold();
  WriteHold(const WriteHold&) = delete;
  WriteHold& operator=(const WriteHold&) = delete;
  ~WriteHold();

  // Whether one lives: whoever hands a write over meanwhile may leave the wait to its holder.
  static bool Active();
  // Whether the folder that holds `file`, just renamed into place, is to be synced by the next
  // WaitForAll, as it is from a hold's start to that wait's end. Otherwise its writer syncs it.
  static bool LeavesFolderSyncOf(const std::filesystem::path& file);
};

}  // namespace duovex::support
