#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "analytics/sdk/event.h"
#include "framework/crypto/rijndael_converter.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {

struct CipherKey {
  std::string hex_key;
  std::string iv;
};

// The events that wait, and their file: one enciphered line of JSON for each, head first. Offline
// the queue grows, so adding must not cost more as it does. Events are therefore held as their
// lines, only the head is ever decoded, and new lines are appended to the file. Any other change
// replaces the file through a temporary copy. Either waits for the disk, so that a power cut leaves
// the old file or the new, and at worst a last line cut short. Takes no locks.
//
// Past kMostEvents or kMostBytes, which months offline do not reach, the oldest events after the
// head (which may be on its way to the server) give way, a tenth of the bound at a time so that
// the file is not replaced at every event.
class EventQueue {
 public:
  // What brings the file up to date.
  struct FileChange {
    bool replace = false;
    std::string text;
  };

  static constexpr std::size_t kMostEvents = 10'000;
  static constexpr std::size_t kMostBytes = 4 << 20;

  EventQueue(std::filesystem::path file, const CipherKey& key, framework::Logger& logger);

  // A damaged line is logged and left out.
  void Load();

  bool Empty() const { return lines_.empty(); }
  void Append(const Event& event);
  // Null when the queue is empty. Valid until the next change.
  const Event* Head();
  void RemoveHead();
  void MarkHeadOffline();
  // Says whether anything was removed.
  bool RemoveIf(const std::function<bool(const Event&)>& unwanted);

  // Writes whatever the file lacks, and says whether it holds every event now. A failure is logged
  // and made up for by the next save.
  bool Save();

  // Save in steps, for a caller that must not hold its lock while the disk works. Apply touches
  // nothing that the other operations change; call RequireRewrite when it fails. A file that could
  // not be read is never changed: its change is then always empty.
  FileChange TakeFileChange();
  bool Apply(const FileChange& change) const;
  void RequireRewrite() { rewrite_ = true; }

 private:
  bool IsIntact(const std::string& line);
  std::optional<Event> Decode(const std::string& line);
  void Push(std::string line);
  // Says how many it dropped.
  std::size_t KeepWithinBound();
  void LogDropped(std::size_t dropped) const;

  const std::filesystem::path file_;
  framework::RijndaelConverter cipher_;
  framework::Logger& logger_;
  std::deque<std::string> lines_;
  // The lines' length, with their line feeds.
  std::size_t bytes_ = 0;
  std::optional<Event> head_;
  std::size_t lines_in_file_ = 0;
  bool rewrite_ = true;
  // Set when the file is there but cannot be read: the events then last only this session.
  bool left_alone_ = false;
};

}  // namespace duovex::analytics
