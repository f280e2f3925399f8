#include "support/held_folders.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace duovex::support {
namespace {

namespace fs = std::filesystem;

// Who reaches files, and which folders they reach. Its lock is held only to read or change these,
// never across the disk: a stop waits for the uses begun before it with the lock let go.
struct Uses {
  std::mutex mutex;
  std::condition_variable ended;
  HeldFolders* in_use = nullptr;
  // Counts the stops, and the ends of the folders, so that a use knows which came before it.
  std::uint64_t stops = 0;
  // The uses under way, by the count of stops when each began.
  std::map<std::uint64_t, int> under_way;
};

Uses& State() {
  static Uses uses;
  return uses;
}

// Waits, the lock let go, until the uses begun before the stop of that count have ended. The
// uses begun from the stop on have its count, or a later one.
void WaitForUsesBefore(std::unique_lock<std::mutex>& lock, std::uint64_t stop) {
  Uses& state = State();
  state.ended.wait(
      lock, [&] { return state.under_way.empty() || state.under_way.begin()->first >= stop; });
}

// A thread's uses nest: the outermost counts, and its folders serve those within it.
thread_local int nested = 0;
thread_local std::uint64_t began_after = 0;
thread_local HeldFolders* used = nullptr;

// The names of the path from the root down, as lexically_normal leaves them. Split by hand, as the
// game's every file passes here and a path's own iteration costs more than the write.
std::vector<std::string_view> NamesOf(const std::string& absolute) {
  std::vector<std::string_view> names;
  std::string_view rest = absolute;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('/'), rest.size());
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  }
  return names;
}

// The path from the root; empty for an empty path, which lies below no folder.
std::string Absolute(const fs::path& path) {
  if (path.is_absolute()) return path.native();
  std::error_code ignored;
  return fs::absolute(path, ignored).native();
}

std::vector<std::string> Owned(const std::vector<std::string_view>& names) {
  return {names.begin(), names.end()};
}

// Whether `names` lie within the folder, or are its own.
bool Within(const std::vector<std::string>& folder, const std::vector<std::string_view>& names) {
  return names.size() >= folder.size() && std::equal(folder.begin(), folder.end(), names.begin());
}

}  // namespace

HeldFolders::HeldFolders(unsigned owner) : owner_(owner) {
  const std::lock_guard lock(State().mutex);
  if (State().in_use) throw std::logic_error("Only one set of folders can be held at a time.");
  State().in_use = this;
}

HeldFolders::~HeldFolders() {
  std::unique_lock lock(State().mutex);
  State().in_use = nullptr;
  WaitForUsesBefore(lock, ++State().stops);
  for (const Held& held : held_) {
    if (held.descriptor >= 0) close(held.descriptor);
  }
}

void HeldFolders::Hold(const fs::path& path, int descriptor) {
  Held held{Owned(NamesOf(Absolute(path))), descriptor};
  const std::lock_guard lock(State().mutex);
  held_.push_back(std::move(held));
}

const HeldFolders::Held* HeldFolders::Holding(const fs::path& path,
                                              std::vector<std::string>& names) const {
  const std::string absolute = Absolute(path);
  if (absolute.empty()) return nullptr;
  const std::vector<std::string_view> all = NamesOf(absolute);
  // The innermost, such as the pictures folder within the cache folder, is the shortest way.
  const std::lock_guard lock(State().mutex);
  const Held* holding = nullptr;
  for (const Held& held : held_) {
    if (Within(held.names, all) && (!holding || held.names.size() > holding->names.size()))
      holding = &held;
  }
  if (holding)
    names.assign(all.begin() + static_cast<std::ptrdiff_t>(holding->names.size()), all.end());
  return holding;
}

bool HeldFolders::Refuses(const fs::path& path) const {
  const std::string absolute = Absolute(path);
  const std::vector<std::string_view> names = NamesOf(absolute);
  const std::lock_guard lock(State().mutex);
  // A use begun before the stop goes on as it began; the stop waits for it.
  if (!stopped_ || began_after < stopped_by_) return false;
  if (absolute.empty() || !Within(*stopped_, names) || names.size() == stopped_->size())
    return false;
  return std::ranges::count(spared_, names[stopped_->size()]) == 0;
}

unsigned PlayerAccount() {
  const FolderUse use;
  return use.Folders() ? use.Folders()->Owner() : geteuid();
}

void StopWritesBelow(const fs::path& folder, std::vector<std::string> spared) {
  std::vector<std::string> names = Owned(NamesOf(Absolute(folder)));
  Uses& state = State();
  std::unique_lock lock(state.mutex);
  if (!state.in_use) return;
  const std::uint64_t stop = ++state.stops;
  // Stopped again, it stays stopped to the uses begun since the first stop.
  if (!state.in_use->stopped_) state.in_use->stopped_by_ = stop;
  state.in_use->stopped_ = std::move(names);
  state.in_use->spared_ = std::move(spared);
  WaitForUsesBefore(lock, stop);
}

void ResumeWrites() {
  const std::lock_guard lock(State().mutex);
  if (!State().in_use) return;
  State().in_use->stopped_.reset();
  State().in_use->spared_.clear();
}

FolderUse::FolderUse() {
  if (nested++ > 0) return;
  const std::lock_guard lock(State().mutex);
  used = State().in_use;
  began_after = State().stops;
  ++State().under_way[began_after];
}

FolderUse::~FolderUse() {
  if (--nested > 0) return;
  Uses& state = State();
  const std::lock_guard lock(state.mutex);
  used = nullptr;
  const auto under_way = state.under_way.find(began_after);
  if (--under_way->second > 0) return;
  state.under_way.erase(under_way);
  state.ended.notify_all();
}

const HeldFolders* FolderUse::Folders() const { return used; }

}  // namespace duovex::support
