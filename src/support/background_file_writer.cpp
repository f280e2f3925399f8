/*
 * Writes changes to one file on a background thread. Callers merge their changes into waiting_
 * under the mutex and wake the thread; Run takes the whole change out, writes it unlocked and then
 * publishes the result. Wait and Written get their results from that loop, and both can push a
 * write through a hold. Replace and Add do the disk work and share failed_ and on_disk_, which
 * need no lock because the writer's thread alone uses them after construction.
 */
#include "support/background_file_writer.h"

#include <sys/stat.h>

#include <tuple>
#include <utility>

#include "support/elsewhere.h"
#include "support/files.h"
#include "support/save_outcomes.h"

namespace duovex::support {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path path,
                                           std::optional<std::string> on_disk, Outcomes outcomes)
    : path_(std::move(path)),
      outcomes_(outcomes),
      on_disk_(std::move(on_disk)),
      thread_(Elsewhere([this] { Run(); })) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  Leave();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Run returns once nothing is waiting, so this join also waits for the last writes.
  thread_.join();
}

void BackgroundFileWriter::Write(Content content) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.content = std::move(content);
    // Additions made before this content belong to the file it replaces. Write A, Append x, Write
    // B, all before the thread takes them, leaves just B. Promises stay and are met by the newer
    // write.
    waiting_.appended.clear();
  }
  wake_.notify_one();
}

void BackgroundFileWriter::Append(std::string text) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.appended += text;
  }
  wake_.notify_one();
}

std::error_code BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  // A count above zero lets Run pass a hold, so the thread is woken to check its condition again.
  ++waits_;
  wake_.notify_one();
  idle_.wait(lock, [this] { return waiting_.Empty() && !busy_; });
  --waits_;
  return latest_;
}

std::shared_future<std::error_code> BackgroundFileWriter::Written() {
  std::promise<std::error_code> promise;
  std::shared_future<std::error_code> written = promise.get_future().share();
  {
    const std::lock_guard lock(mutex_);
    // What is waiting comes after any write under way, so it is checked first. With neither, the
    // promise is met at once with the latest result, an empty code if nothing was written yet.
    if (!waiting_.Empty()) {
      waiting_.promised.push_back(std::move(promise));
    } else if (busy_) {
      writing_promised_.push_back(std::move(promise));
    } else {
      promise.set_value(latest_);
    }
  }
  wake_.notify_one();
  return written;
}

void BackgroundFileWriter::Wake() {
  // Holding() is not guarded by this mutex. Taking the lock keeps the notification from falling
  // between the thread's check of its condition and its sleep, where it would be lost.
  const std::lock_guard lock(mutex_);
  wake_.notify_one();
}

std::vector<std::error_code> BackgroundFileWriter::TakeResults() {
  const std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] {
      return stopping_ ||
             (!waiting_.Empty() && (waits_ > 0 || !waiting_.promised.empty() || !Holding()));
    });
    // An empty change gets past the wait just when stopping. If something still waits at that
    // point, it is written first and the loop comes back here.
    if (waiting_.Empty()) return;
    Change change = std::exchange(waiting_, {});
    // Kept in a member so that Written can add promises while the write runs.
    writing_promised_ = std::move(change.promised);
    busy_ = true;
    // The disk work runs unlocked, so Write and Append do not wait for it.
    lock.unlock();
    WriteNow(change);
    lock.lock();
    busy_ = false;
    for (auto& promise : std::exchange(writing_promised_, {})) promise.set_value(latest_);
    // If more arrived during the write, those in Wait sleep on until that is written too.
    if (waiting_.Empty()) idle_.notify_all();
  }
}

void BackgroundFileWriter::WriteNow(const Change& change) {
  const std::error_code error =
      change.content ? Replace(*change.content, change.appended) : Add(change.appended);
  if (outcomes_ == Outcomes::Reported) SaveOutcomes::Report(path_, error);
  const std::lock_guard lock(mutex_);
  latest_ = error;
  results_.push_back(error);
}

std::error_code BackgroundFileWriter::Replace(const Content& content, const std::string& appended) {
  std::string text = content() + appended;
  std::error_code error;
  // Unchanged, the file is as good as written, while it is still there.
  struct stat status {};
  // An unknown on_disk_ differs from every text and so leads to a write.
  if (text != on_disk_ || !StatusOf(path_, status) || !S_ISREG(status.st_mode))
    error = WriteInPlace(text);
  failed_ = error;
  if (!error) on_disk_ = std::move(text);
  return error;
}

// As WriteFileAtomically does, but for a folder sync left to the pause or the quit.
std::error_code BackgroundFileWriter::WriteInPlace(const std::string& text) const {
  // A copy that fails is removed already.
  CopyIdentity copy;
  if (const std::error_code error = WriteTemporaryCopy(path_, text, copy)) return error;
  if (const std::error_code error = MoveCopyIntoPlace(path_, copy)) {
    // The result of the removal is ignored, so the caller gets the error of the move.
    std::ignore = RemoveFile(TemporaryPathOf(path_));
    return error;
  }
  return WriteHold::LeavesFolderSyncOf(path_) ? std::error_code() : SyncFolderOf(path_);
}

std::error_code BackgroundFileWriter::Add(const std::string& text) {
  // The first error sticks: later additions return it without touching the file, until a Replace
  // succeeds and clears it.
  if (failed_) return failed_;
  failed_ = AppendToFile(path_, text, Durability::Synced);
  // The known content no longer matches the file. With ab on disk and c appended, a later
  // replacement by ab must be written, not skipped as unchanged.
  on_disk_.reset();
  return failed_;
}

}  // namespace duovex::support
