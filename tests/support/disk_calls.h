#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace duovex::test {

// Records, while it lives, the calls that decide what a power cut leaves of the files in one
// folder: "sync NAME" for each fsync, "sync ." for one of the folder itself, "rename FROM TO", and
// "remove NAME" for a file or folder removed. The calls go through to the system as ever, but for
// those made to fail.
class DiskCalls {
 public:
  explicit DiskCalls(const std::filesystem::path& folder);
  DiskCalls(const DiskCalls&) = delete;
  ~DiskCalls();

  std::vector<std::string> Calls() const;

  // Every later call that would be recorded as `call` fails with `error` instead, until Heal.
  void Fail(const std::string& call, int error);
  void Heal();
};

}  // namespace duovex::test
