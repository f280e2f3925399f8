// What a write of the game's own files costs through the data folder held open, against the same
// write with no folder held, which reaches the file by name: a replacement as the preferences get,
// one in a subfolder as the share sheet makes, and an addition as the analytics buffer gets. The
// page cache takes them, so that the disk's own time does not hide the difference.

#include <fcntl.h>

#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "support/files.h"
#include "support/held_folders.h"
#include "tests/support/temp_folder.h"

namespace duovex::test {
namespace {

namespace fs = std::filesystem;

class DataFolder {
 public:
  explicit DataFolder(bool held) {
    fs::create_directory(folder_.Path() / "shared");
    if (held) {
      folders_.emplace();
      folders_->Hold(folder_.Path(),
                     open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
  }
  fs::path operator/(const char* name) const { return folder_.Path() / name; }

 private:
  TempFolder folder_;
  std::optional<support::HeldFolders> folders_;
};

void Replace(benchmark::State& state, bool held, const char* name,
             support::Durability durability = support::Durability::Cached) {
  const DataFolder folder(held);
  const fs::path path = folder / name;
  const std::string content(2048, '7');
  for (auto _ : state)
    benchmark::DoNotOptimize(support::WriteFileAtomically(path, content, durability));
}

void Append(benchmark::State& state, bool held) {
  const DataFolder folder(held);
  const fs::path path = folder / "kelvra_analytics_buffer";
  const std::string line(100, 'e');
  for (auto _ : state) benchmark::DoNotOptimize(support::AppendToFile(path, line));
}

BENCHMARK_CAPTURE(Replace, ByName, false, "preferences.json");
BENCHMARK_CAPTURE(Replace, Held, true, "preferences.json");
BENCHMARK_CAPTURE(Replace, ByNameBelow, false, "shared/Image.png");
BENCHMARK_CAPTURE(Replace, HeldBelow, true, "shared/Image.png");
// A shared picture is synced, as the player meets it: the disk's time against the extra folder
// steps.
BENCHMARK_CAPTURE(Replace, ByNameBelowSynced, false, "shared/Image.png",
                  support::Durability::Synced)
    ->UseRealTime();
BENCHMARK_CAPTURE(Replace, HeldBelowSynced, true, "shared/Image.png", support::Durability::Synced)
    ->UseRealTime();
BENCHMARK_CAPTURE(Append, ByName, false);
BENCHMARK_CAPTURE(Append, Held, true);

}  // namespace
}  // namespace duovex::test
