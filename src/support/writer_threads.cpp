#include "support/writer_threads.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "support/elsewhere.h"
#include "support/files.h"

namespace duovex::support {
namespace {

struct Writers {
  std::mutex mutex;
  std::vector<WriterThread*> live;
};

// From a hold's start to the end of the wait that follows it.
struct OwedSyncs {
  std::mutex mutex;
  bool taken = false;
  std::vector<std::filesystem::path> folders;
};

Writers& TheWriters() {
  static Writers writers;
  return writers;
}

OwedSyncs& TheOwedSyncs() {
  static OwedSyncs owed;
  return owed;
}

std::atomic<int> holds{0};

// On a thread of its own, as the writers' syncs are.
std::error_code SyncOnce(const std::vector<std::filesystem::path>& folders) {
  std::error_code error;
  if (folders.empty()) return error;
  std::thread(Elsewhere([&] {
    for (const std::filesystem::path& folder : folders) {
      if (const std::error_code failed = SyncFolderOf(folder / ".")) error = failed;
    }
  })).join();
  return error;
}

}  // namespace

WriterThread::WriterThread() {
  Writers& writers = TheWriters();
  const std::lock_guard lock(writers.mutex);
  writers.live.push_back(this);
}

WriterThread::~WriterThread() { Leave(); }

void WriterThread::Leave() {
  Writers& writers = TheWriters();
  const std::lock_guard lock(writers.mutex);
  std::erase(writers.live, this);
}

bool WriterThread::Holding() { return holds.load() > 0; }

void WriterThread::WakeAll() {
  Writers& writers = TheWriters();
  const std::lock_guard lock(writers.mutex);
  for (WriterThread* writer : writers.live) writer->Wake();
}

std::error_code WriterThread::WaitForAll() {
  std::vector<std::shared_future<std::error_code>> tickets;
  {
    Writers& writers = TheWriters();
    const std::lock_guard lock(writers.mutex);
    for (WriterThread* writer : writers.live) tickets.push_back(writer->Ticket());
  }
  // Each writes beside the others meanwhile.
  for (const auto& ticket : tickets) ticket.wait();
  OwedSyncs& owed = TheOwedSyncs();
  std::vector<std::filesystem::path> folders;
  {
    const std::lock_guard lock(owed.mutex);
    owed.taken = false;
    folders = std::exchange(owed.folders, {});
  }
  return SyncOnce(folders);
}

WriteHold::WriteHold() {
  if (holds++ > 0) return;
  OwedSyncs& owed = TheOwedSyncs();
  const std::lock_guard lock(owed.mutex);
  owed.taken = true;
}

bool WriteHold::LeavesFolderSyncOf(const std::filesystem::path& file) {
  OwedSyncs& owed = TheOwedSyncs();
  const std::lock_guard lock(owed.mutex);
  if (!owed.taken) return false;
  const std::filesystem::path folder = file.parent_path();
  if (std::ranges::find(owed.folders, folder) == owed.folders.end()) owed.folders.push_back(folder);
  return true;
}

bool WriteHold::Active() { return holds.load() > 0; }

WriteHold::~WriteHold() {
  if (!released_) std::ignore = Release();
}

std::error_code WriteHold::Release() {
  if (std::exchange(released_, true) || --holds > 0) return {};
  WriterThread::WakeAll();
  return WriterThread::WaitForAll();
}

std::future<std::error_code> WriteHold::ReleaseElsewhere() {
  if (std::exchange(released_, true) || --holds > 0) {
    return std::async(std::launch::deferred, [] { return std::error_code(); });
  }
  WriterThread::WakeAll();
  auto error = std::make_shared<std::error_code>();
  return std::async(std::launch::async,
                    [wait = Elsewhere([error] { *error = WriterThread::WaitForAll(); }), error] {
                      wait();
                      return *error;
                    });
}

}  // namespace duovex::support
