#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace duovex::test {

// Records, while it lives, the calls that decide what a power cut leaves of the files in one
// folder: "sync NAME" for each fsync, "sync ." for one of the folder itself, "rename FROM TO".
// The calls go through to the system as ever.
class DiskCalls {
 public:
  explicit DiskCalls(const std::filesystem::path& folder);
  DiskCalls(const DiskCalls&) = delete;
  ~DiskCalls();

  std::vector<std::string> Calls() const;
};

}  // namespace duovex::test
