#pragma once

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace duovex::test {

// Records, while it lives, the calls that decide what a power cut leaves of the files in one
// folder: "sync NAME" for each fsync, "sync ." for one of the folder itself, "rename FROM TO", and
// "remove NAME" for a file or folder removed. The calls go through to the system as ever, each sync
// after `slow_syncs_by` as on slow flash, but for those made to fail.
class DiskCalls {
 public:
  explicit DiskCalls(const std::filesystem::path& folder,
                     std::chrono::milliseconds slow_syncs_by = {});
  DiskCalls(const DiskCalls&) = delete;
  ~DiskCalls();

  std::vector<std::string> Calls() const;
  // How long the thread that made the recorder has spent in syncs of the folder.
  std::chrono::nanoseconds OwnThreadSyncTime() const;
  // How many syncs of the folder that thread made.
  int OwnThreadSyncs() const;
  // The most syncs of which each began after the one before had ended: how many a wait for them
  // all sits through, when the syncs are slowed.
  int SyncsInSeries() const;

  // Every later call that would be recorded as `call` fails with `error` instead, until Heal. Reads
  // and listings are not recorded, but "read NAME" makes each read of the file fail, and
  // "list NAME" each listing of the folder ("list ." the recorded folder's own) past its first
  // entry.
  void Fail(const std::string& call, int error);
  // Once `calls` more have gone through, every later one fails with `error`, until Heal: what is
  // on the disk then is what a kill at that moment would leave, or what a full disk or a mount
  // turned read-only lets through.
  void CutAfter(std::size_t calls, int error = EIO);
  void Heal();
};

}  // namespace duovex::test
