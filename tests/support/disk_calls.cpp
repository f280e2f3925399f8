#include "tests/support/disk_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace duovex::test {
namespace {

namespace fs = std::filesystem;

struct Recording {
  std::mutex mutex;
  std::optional<fs::path> folder;
  std::vector<std::string> calls;
  std::chrono::milliseconds slow_syncs_by{};
  std::thread::id owner;
  std::chrono::nanoseconds owner_sync_time{};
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

// Whether the call was recorded.
bool Record(const std::string& verb, const std::vector<fs::path>& paths) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  if (!recording.folder) return false;
  std::string call = verb;
  for (const fs::path& path : paths) {
    const auto name = NameOf(path, *recording.folder);
    if (!name) return false;
    call += " " + *name;
  }
  recording.calls.push_back(std::move(call));
  return true;
}

// Slows a recorded sync, and counts its time if the recorder's owner made it.
template <class Sync>
int TimedSync(const Sync& sync) {
  Recording& recording = TheRecording();
  std::chrono::milliseconds delay;
  {
    const std::lock_guard lock(recording.mutex);
    delay = recording.slow_syncs_by;
  }
  const auto began = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(delay);
  const int result = sync();
  const std::lock_guard lock(recording.mutex);
  if (std::this_thread::get_id() == recording.owner)
    recording.owner_sync_time += std::chrono::steady_clock::now() - began;
  return result;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

DiskCalls::DiskCalls(const fs::path& folder, std::chrono::milliseconds slow_syncs_by) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.folder = fs::canonical(folder);
  recording.calls.clear();
  recording.slow_syncs_by = slow_syncs_by;
  recording.owner = std::this_thread::get_id();
  recording.owner_sync_time = {};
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

std::chrono::nanoseconds DiskCalls::OwnThreadSyncTime() const {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  return recording.owner_sync_time;
}

}  // namespace duovex::test

// These take the place of the C library's own in any test program that uses DiskCalls.
extern "C" int fsync(int file) {
  static auto* const next = duovex::test::Next<int(int)>("fsync");
  std::error_code ignored;
  const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored);
  if (!duovex::test::Record("sync", {path})) return next(file);
  return duovex::test::TimedSync([&] { return next(file); });
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto* const next = duovex::test::Next<int(const char*, const char*)>("rename");
  const int result = next(from, to);
  if (result == 0) duovex::test::Record("rename", {from, to});
  return result;
}
