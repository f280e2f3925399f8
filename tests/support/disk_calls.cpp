#include "tests/support/disk_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace duovex::test {
namespace {

namespace fs = std::filesystem;

struct Recording {
  std::mutex mutex;
  std::optional<fs::path> folder;
  std::vector<std::string> calls;
};

Recording& TheRecording() {
  static Recording recording;
  return recording;
}

// The name within the folder, if the path is in it.
std::optional<std::string> NameOf(const fs::path& path, const fs::path& folder) {
  std::error_code ignored;
  const fs::path relative = fs::weakly_canonical(path, ignored).lexically_relative(folder);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative.string();
}

void Record(const std::string& verb, const std::vector<fs::path>& paths) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  if (!recording.folder) return;
  std::string call = verb;
  for (const fs::path& path : paths) {
    const auto name = NameOf(path, *recording.folder);
    if (!name) return;
    call += " " + *name;
  }
  recording.calls.push_back(std::move(call));
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

DiskCalls::DiskCalls(const fs::path& folder) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.folder = fs::canonical(folder);
  recording.calls.clear();
}

DiskCalls::~DiskCalls() {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.folder.reset();
}

std::vector<std::string> DiskCalls::Calls() const {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  return recording.calls;
}

}  // namespace duovex::test

// These take the place of the C library's own in any test program that uses DiskCalls.
extern "C" int fsync(int file) {
  static auto* const next = duovex::test::Next<int(int)>("fsync");
  std::error_code ignored;
  const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored);
  duovex::test::Record("sync", {path});
  return next(file);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto* const next = duovex::test::Next<int(const char*, const char*)>("rename");
  const int result = next(from, to);
  if (result == 0) duovex::test::Record("rename", {from, to});
  return result;
}
