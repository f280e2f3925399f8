#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "support/writer_threads.h"

namespace duovex::support {

// Replaces one file whole, or adds to its end, on a thread of its own, so that whoever hands over a
// change never waits for the disk. Each replacement is a synced WriteFileAtomically, each addition
// a synced append. Changes are written in the order handed over, except that a content still
// waiting when a newer one arrives is dropped for it, as each content is the whole file, and the
// additions waiting are joined into one. A content equal to what the file last received is not
// written, unless the file has gone since. After a failed write no addition is made until a
// replacement succeeds, so nothing is added to a file that lacks what came before. While a
// WriteHold is held, what is handed over waits for its release, a Wait or the writer's end. The
// outcome of each write goes to SaveOutcomes, unless the caller tells the player of it itself.
//
// One thread owns the writer and makes every call. The contents are made and written on the
// writer's own thread.
class BackgroundFileWriter : public WriterThread {
 public:
  // Makes the file's content from a snapshot that it holds. It must not throw.
  using Content = std::function<std::string()>;

  enum class Outcomes { Reported, CallersOwn };

  // `on_disk` is what the file holds now, if that is known.
  BackgroundFileWriter(std::filesystem::path path, std::optional<std::string> on_disk,
                       Outcomes outcomes = Outcomes::Reported);
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
  // Writes what it was given, then stops.
  ~BackgroundFileWriter();

  void Write(Content content);
  void Append(std::string text);
  // Blocks until everything handed over is written, and gives the error of the latest write.
  std::error_code Wait();
  // Ready, with the error of that write, once what was handed over so far is written. That is
  // written at once, hold or not, so that another thread may wait for it.
  std::shared_future<std::error_code> Written();
  // The outcome of each write finished since the last call, oldest first; success, or a content
  // that was already on the disk, is an empty code.
  std::vector<std::error_code> TakeResults();

 private:
  std::shared_future<std::error_code> Ticket() override { return Written(); }
  void Wake() override;

  using Promises = std::vector<std::promise<std::error_code>>;

  // What waits to be written: a whole content, what follows it, and who awaits its write.
  struct Change {
    std::optional<Content> content;
    std::string appended;
    Promises promised;
    bool Empty() const { return !content && appended.empty(); }
  };

  void Run();
  void WriteNow(const Change& change);
  std::error_code Replace(const Content& content, const std::string& appended);
  std::error_code WriteInPlace(const std::string& text) const;
  std::error_code Add(const std::string& text);

  const std::filesystem::path path_;
  const Outcomes outcomes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Change waiting_;
  bool busy_ = false;
  // Who awaits the write under way.
  Promises writing_promised_;
  bool stopping_ = false;
  // How many Waits are under way, which a hold does not stop.
  int waits_ = 0;
  std::error_code latest_;
  std::vector<std::error_code> results_;
  // Touched by the writer's thread alone.
  std::optional<std::string> on_disk_;
  std::error_code failed_;
  std::thread thread_;
};

}  // namespace duovex::support
