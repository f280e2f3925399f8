#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "support/writer_threads.h"

namespace duovex::framework {

// Writes files on a thread of its own, one write at a time in the order handed over, so that
// whoever changes a file never waits for the disk. A write still waiting when a newer one for the
// same file arrives is dropped for it, as each write leaves the whole file. The process has one;
// its thread starts with the first write and finishes what waits when the process ends. While a
// support::WriteHold is held, what is handed over waits for its release or for a wait.
class WriteQueue : public support::WriterThread {
 public:
  using Write = std::function<void()>;

  static WriteQueue& Instance();

  WriteQueue() = default;
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;
  ~WriteQueue();

  // Each `write` must not throw.
  void Hand(const std::filesystem::path& file, Write write);
  // Writes on the calling thread, once what was handed over for `file` is written, and keeps the
  // queue from writing the file meanwhile.
  void WriteHere(const std::filesystem::path& file, const Write& write);
  // Blocks until nothing for `file` waits or is being written.
  void WaitFor(const std::filesystem::path& file);

 private:
  std::shared_future<std::error_code> Ticket() override;
  void Wake() override;
  void Run();
  // Blocks, with the lock held, until nothing for `file` waits or is being written.
  void WaitWhileHolding(std::unique_lock<std::mutex>& lock, const std::filesystem::path& file);
  bool Holds(const std::filesystem::path& file) const;
  bool IsWrittenHere(const std::filesystem::path& file) const;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::pair<std::filesystem::path, Write>> waiting_;
  std::optional<std::filesystem::path> writing_;
  std::vector<std::filesystem::path> written_here_;
  bool stopping_ = false;
  // How many waits are under way, which a hold does not stop.
  int waits_ = 0;
  // Kept until nothing waits or is being written; a hold does not stop them either.
  std::vector<std::promise<std::error_code>> tickets_;
  std::thread thread_;
};

}  // namespace duovex::framework
