#pragma once

#include <filesystem>
#include <future>
#include <system_error>

namespace duovex::support {

// A thread that writes files for others. Every live one is known, so that a pause or the quit can
// wait for them all at once and the files they were handed are synced side by side.
//
// While a WriteHold is held, a writer starts no write unless it is waited for or stops, so that the
// changes made to one file in a pause or the quit join into one write with the newest content; the
// wait for them all then syncs each folder they renamed files in once.
class WriterThread {
 public:
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  // Blocks until every writer has written what it was handed, then syncs once each folder whose
  // sync a writer left to it, and gives the error of that. Called with no hold left, on the thread
  // that held or on the one that ReleaseElsewhere starts. The writers' own errors are theirs to
  // report. It waits on each writer's ticket, not on the writer, and holds no lock meanwhile: a
  // writer may begin or end while it waits.
  static std::error_code WaitForAll();

 protected:
  WriterThread();
  // The derived writer calls Leave first in its own end, while its thread still runs.
  virtual ~WriterThread();

  // From here on nothing calls the writer. A ticket it gave out stays with its thread, which keeps
  // it until that write is done.
  void Leave();

  // Whether a write may start now. Read under the writer's own lock.
  static bool Holding();
  // Ready once what was handed over so far is written, which then goes at once, hold or not. It
  // may be waited on after the writer has gone.
  virtual std::shared_future<std::error_code> Ticket() = 0;
  // Wakes the writer's thread, as a hold has ended.
  virtual void Wake() = 0;

 private:
  friend class WriteHold;
  static void WakeAll();
};

// Holds back writes that are handed over until it is released. Main thread only; holds may nest,
// and the last to be released does the waiting.
class WriteHold {
 public:
  WriteHold();
  WriteHold(const WriteHold&) = delete;
  WriteHold& operator=(const WriteHold&) = delete;
  // Releases the hold, unless that is done.
  ~WriteHold();

  // Lets the writers go and, for the last hold, waits for them all with WriterThread::WaitForAll,
  // whose error it gives.
  std::error_code Release();
  // The same, but the last hold waits on a thread of its own, which the future stands for. The
  // next hold is not to begin before it is ready.
  std::future<std::error_code> ReleaseElsewhere();

  // Whether one is held: whoever hands a write over meanwhile may leave the wait to its holder.
  static bool Active();
  // Whether the folder that holds `file`, just renamed into place, is to be synced by the wait
  // that ends the hold, as it is from a hold's start to its release's end. Otherwise its writer
  // syncs it.
  static bool LeavesFolderSyncOf(const std::filesystem::path& file);

 private:
  bool released_ = false;
};

}  // namespace duovex::support
