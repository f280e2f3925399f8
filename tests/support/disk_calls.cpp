#include "tests/support/disk_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "tests/support/next_symbol.h"

namespace duovex::test {
namespace {

namespace fs = std::filesystem;

struct Recording {
  std::mutex mutex;
  std::optional<fs::path> folder;
  std::vector<std::string> calls;
  std::map<std::string, int> faults;
  // How many calls there may be in all before each fails.
  std::optional<std::size_t> cut;
  int cut_error = EIO;
  std::chrono::milliseconds slow_syncs_by{};
  std::thread::id owner;
  std::chrono::nanoseconds owner_sync_time{};
  int owner_syncs = 0;
  // When each sync began and ended.
  std::vector<
      std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>>
      syncs;
};

// Reads are many, so they are looked at only while one is to fail.
std::atomic<bool> reads_fail{false};
std::atomic<bool> lists_fail{false};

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

// The call as it is recorded; nothing when a path lies outside the folder.
std::optional<std::string> Describe(const std::string& verb, const std::vector<fs::path>& paths) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  if (!recording.folder) return std::nullopt;
  std::string call = verb;
  for (const fs::path& path : paths) {
    const auto name = NameOf(path, *recording.folder);
    if (!name) return std::nullopt;
    call += " " + *name;
  }
  return call;
}

// The error that the call is to fail with, or 0.
int FaultFor(const std::optional<std::string>& call) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  if (call && recording.cut && recording.calls.size() >= *recording.cut) return recording.cut_error;
  const auto fault = call ? recording.faults.find(*call) : recording.faults.end();
  return fault == recording.faults.end() ? 0 : fault->second;
}

void Record(const std::optional<std::string>& call) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  if (call && recording.folder) recording.calls.push_back(*call);
}

// Runs the system's call unless it is to fail, and records it when it succeeds.
template <class Call>
int Pass(const std::optional<std::string>& call, Call&& system_call) {
  if (const int fault = FaultFor(call)) {
    errno = fault;
    return -1;
  }
  const int result = system_call();
  if (result == 0) Record(call);
  return result;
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
  const auto ended = std::chrono::steady_clock::now();
  const std::lock_guard lock(recording.mutex);
  recording.syncs.emplace_back(began, ended);
  if (std::this_thread::get_id() == recording.owner) {
    recording.owner_sync_time += ended - began;
    ++recording.owner_syncs;
  }
  return result;
}

fs::path PathOf(int file) {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(file), ignored);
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
  recording.owner_syncs = 0;
  recording.syncs.clear();
}

DiskCalls::~DiskCalls() {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.folder.reset();
  recording.faults.clear();
  recording.cut.reset();
  reads_fail = false;
  lists_fail = false;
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

int DiskCalls::OwnThreadSyncs() const {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  return recording.owner_syncs;
}

// The longest chain, taken greedily by the earliest end.
int DiskCalls::SyncsInSeries() const {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  auto syncs = recording.syncs;
  std::ranges::sort(syncs, {}, [](const auto& sync) { return sync.second; });
  int chain = 0;
  std::chrono::steady_clock::time_point free_from{};
  for (const auto& [began, ended] : syncs) {
    if (began < free_from) continue;
    ++chain;
    free_from = ended;
  }
  return chain;
}

void DiskCalls::Fail(const std::string& call, int error) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.faults[call] = error;
  if (call.starts_with("read ")) reads_fail = true;
  if (call.starts_with("list ")) lists_fail = true;
}

void DiskCalls::CutAfter(std::size_t calls, int error) {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.cut = recording.calls.size() + calls;
  recording.cut_error = error;
}

void DiskCalls::Heal() {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  recording.faults.clear();
  recording.cut.reset();
  reads_fail = false;
  lists_fail = false;
}

}  // namespace duovex::test

// These take the place of the C library's own in any test program that uses DiskCalls.
extern "C" int fsync(int file) {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<int(int)>("fsync");
  const auto call = duovex::test::Describe("sync", {duovex::test::PathOf(file)});
  if (!call) return next(file);
  return duovex::test::TimedSync(
      [&] { return duovex::test::Pass(call, [&] { return next(file); }); });
}

extern "C" int rename(const char* from, const char* to) noexcept {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<int(const char*, const char*)>("rename");
  return duovex::test::Pass(duovex::test::Describe("rename", {from, to}),
                            [&] { return next(from, to); });
}

extern "C" int remove(const char* path) noexcept {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<int(const char*)>("remove");
  return duovex::test::Pass(duovex::test::Describe("remove", {path}), [&] { return next(path); });
}

namespace duovex::test {
namespace {

// The path that a name within an open folder stands for.
fs::path FullPath(int folder, const char* path) {
  return folder == AT_FDCWD || path[0] == '/' ? fs::path(path) : PathOf(folder) / path;
}

// Whether any call is recorded now; the paths of the others are not worth looking up.
bool Records() {
  Recording& recording = TheRecording();
  const std::lock_guard lock(recording.mutex);
  return recording.folder.has_value();
}

}  // namespace
}  // namespace duovex::test

// The game's own files, and the file system library, remove what lies within a folder this way.
extern "C" int unlinkat(int folder, const char* path, int flags) noexcept {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<int(int, const char*, int)>("unlinkat");
  if (!duovex::test::Records()) return next(folder, path, flags);
  return duovex::test::Pass(
      duovex::test::Describe("remove", {duovex::test::FullPath(folder, path)}),
      [&] { return next(folder, path, flags); });
}

// The game's own files are renamed within their folder this way.
extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<int(int, const char*, int, const char*)>("renameat");
  if (!duovex::test::Records()) return next(from_folder, from, to_folder, to);
  return duovex::test::Pass(
      duovex::test::Describe("rename", {duovex::test::FullPath(from_folder, from),
                                        duovex::test::FullPath(to_folder, to)}),
      [&] { return next(from_folder, from, to_folder, to); });
}

extern "C" ssize_t read(int file, void* bytes, size_t size) {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<ssize_t(int, void*, size_t)>("read");
  if (duovex::test::reads_fail) {
    if (const int fault =
            duovex::test::FaultFor(duovex::test::Describe("read", {duovex::test::PathOf(file)}))) {
      errno = fault;
      return -1;
    }
  }
  return next(file, bytes, size);
}

extern "C" struct dirent* readdir(DIR* folder) {
  using duovex::test::NextSymbol;
  static auto* const next = NextSymbol<struct dirent*(DIR*)>("readdir");
  // A listing fails once it has begun, as one whose folder's disk goes bad does.
  if (duovex::test::lists_fail && telldir(folder) != 0) {
    if (const int fault = duovex::test::FaultFor(
            duovex::test::Describe("list", {duovex::test::PathOf(dirfd(folder))}))) {
      errno = fault;
      return nullptr;
    }
  }
  return next(folder);
}
