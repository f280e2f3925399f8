#include "support/writer_threads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace duovex::support {
namespace {

struct Writers {
  std::mutex mutex;
  std::vector<WriterThread*> live;
};

Writers& TheWriters() {
  static Writers writers;
  return writers;
}

std::atomic<int> holds{0};

}  // namespace

WriterThread::WriterThread() {
  Writers& writers = TheWriters();
  const std::lock_guard lock(writers.mutex);
  writers.live.push_back(this);
}

WriterThread::~WriterThread() {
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

void WriterThread::WaitForAll() {
  Writers& writers = TheWriters();
  const std::lock_guard lock(writers.mutex);
  // Each has been woken when the last hold ended, and so writes beside the others meanwhile.
  for (WriterThread* writer : writers.live) writer->WaitUntilWritten();
}

WriteHold::WriteHold() { ++holds; }

bool WriteHold::Active() { return holds.load() > 0; }

WriteHold::~WriteHold() {
  if (--holds == 0) WriterThread::WakeAll();
}

}  // namespace duovex::support
