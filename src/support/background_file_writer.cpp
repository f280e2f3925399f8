#include "support/background_file_writer.h"

#include <utility>

#include "support/files.h"

namespace duovex::support {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path path,
                                           std::optional<std::string> on_disk)
    : path_(std::move(path)), on_disk_(std::move(on_disk)), thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundFileWriter::Write(Content content) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(content);
  }
  wake_.notify_one();
}

std::error_code BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !busy_; });
  return latest_;
}

std::vector<std::error_code> BackgroundFileWriter::TakeResults() {
  const std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    const Content content = *std::exchange(waiting_, std::nullopt);
    busy_ = true;
    lock.unlock();
    WriteNow(content);
    lock.lock();
    busy_ = false;
    if (!waiting_) idle_.notify_all();
  }
}

void BackgroundFileWriter::WriteNow(const Content& content) {
  std::string text = content();
  std::error_code error;
  // Unchanged, the file is as good as written.
  if (text != on_disk_ || !std::filesystem::exists(path_, error))
    error = WriteFileAtomically(path_, text);
  if (!error) on_disk_ = std::move(text);
  const std::lock_guard lock(mutex_);
  latest_ = error;
  results_.push_back(error);
}

}  // namespace duovex::support
