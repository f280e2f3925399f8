#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace duovex::support {

// Replaces one file whole on a thread of its own, so that whoever hands over a new content never
// waits for the disk. Each write is a synced WriteFileAtomically. Contents are written in the order
// handed over, except that one still waiting when a newer one arrives is dropped for it, as each
// content is the whole file. A content equal to what the file last received is not written, unless
// the file has gone since.
//
// One thread owns the writer and makes every call. The contents are made and written on the
// writer's own thread.
class BackgroundFileWriter {
 public:
  // Makes the file's content from a snapshot that it holds. It must not throw.
  using Content = std::function<std::string()>;

  // `on_disk` is what the file holds now, if that is known.
  BackgroundFileWriter(std::filesystem::path path, std::optional<std::string> on_disk);
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
  // Writes what it was given, then stops.
  ~BackgroundFileWriter();

  void Write(Content content);
  // Blocks until everything handed over is written, and gives the error of the latest write.
  std::error_code Wait();
  // The outcome of each write finished since the last call, oldest first; success, or a content
  // that was already on the disk, is an empty code.
  std::vector<std::error_code> TakeResults();

 private:
  void Run();
  void WriteNow(const Content& content);

  const std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Content> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::error_code latest_;
  std::vector<std::error_code> results_;
  // Touched by the writer's thread alone.
  std::optional<std::string> on_disk_;
  std::thread thread_;
};

}  // namespace duovex::support
