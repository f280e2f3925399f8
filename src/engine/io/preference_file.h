#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "support/background_file_writer.h"
#include "support/text_map.h"

namespace duovex::engine {

// The preferences in memory, and their file. The state behind Preferences. The values are the main
// thread's; a thread of its own writes their snapshots, so that a frame does not wait for the disk.
class PreferenceFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = support::TextMap<Value>;

  // Reads the file, and parses it on a thread of its own. An unreadable one is set aside under
  // another name; one with some members that cannot be read keeps the rest, and a copy of it is
  // kept aside. One that the system cannot read is left as it is, and not written.
  explicit PreferenceFile(std::filesystem::path path);

  // Waits for the parse and takes what it gave, once; every other member does so first. Until
  // then a damaged file is not yet set aside.
  void Settle();

  // Where the file went when it could not be read at all and was set aside.
  const std::optional<std::filesystem::path>& KeptAs();

  const Value* Find(std::string_view key);
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  void Clear();

  void RequestWrite() { write_requested_ = true; }
  // At a frame's end: hands a snapshot to the writer if a write was asked for, and does not wait.
  void WriteIfRequested();
  // Hands over what changed and waits until it is written, unless writing has stopped. Whether the
  // file holds every value. A failure is logged and leaves the old file.
  bool Write();
  // The two halves of Write, for a wait shared with other files: Wait says whether the file holds
  // what was handed over.
  void HandOverChanges();
  bool Wait();
  void StopWriting() { sealed_ = true; }
  // Writes a change even after writing has stopped, waits, and says whether the file holds the
  // values.
  bool WriteNow();
  // Stops writing and hands what changed over without waiting; what the future gives is no error
  // once the file holds the values. Any thread may wait for it.
  std::shared_future<std::error_code> HandOverSealed();
  // The same without stopping: what changed goes over unless writing has stopped, in which case
  // the future gives an error at once.
  std::shared_future<std::error_code> HandOverWatched();
  // Waits for the snapshots handed over, as a kill after them would find them, and writes nothing
  // more: what was not handed over is lost.
  void Abandon();

 private:
  enum class Loaded { Whole, Partly, Nothing };
  // What the file's text gave, and the text itself.
  struct Parsed {
    Values values;
    std::vector<std::string> dropped;  // The names of the members that could not be read.
    Loaded loaded = Loaded::Whole;
    std::string text;
  };
  static Parsed Parse(std::string text);
  static Parsed ParseEachMember(std::string_view text);
  void HandOver();
  // Hands what changed over, and gives the future of its write.
  std::shared_future<std::error_code> HandOverAndWatch();
  // Logs the first of a run of failed writes, and has the next write try again.
  void TakeResults();

  std::filesystem::path path_;
  std::optional<std::filesystem::path> kept_as_;
  Values values_;
  bool changed_ = false;
  bool write_requested_ = false;
  bool sealed_ = false;
  bool failing_ = false;
  // Set when the file could not be read: it may hold what this session does not know.
  bool left_alone_ = false;
  std::optional<support::BackgroundFileWriter> writer_;
  std::future<Parsed> parsed_;
  std::jthread parser_;  // Last, so that it is joined before the rest goes.
};

}  // namespace duovex::engine
