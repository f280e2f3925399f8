#include "support/held_folders.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace duovex::support {
namespace {

namespace fs = std::filesystem;

// Whoever reaches files holds it shared; the folders change only under its exclusive hold.
std::shared_mutex& UseMutex() {
  static std::shared_mutex mutex;
  return mutex;
}

HeldFolders* in_use = nullptr;
thread_local int uses = 0;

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
  const std::unique_lock lock(UseMutex());
  if (in_use) throw std::logic_error("Only one set of folders can be held at a time.");
  in_use = this;
}

HeldFolders::~HeldFolders() {
  const std::unique_lock lock(UseMutex());
  in_use = nullptr;
  for (const Held& held : held_) {
    if (held.descriptor >= 0) close(held.descriptor);
  }
}

void HeldFolders::Hold(const fs::path& path, int descriptor) {
  const std::unique_lock lock(UseMutex());
  held_.push_back({Owned(NamesOf(Absolute(path))), descriptor});
}

const HeldFolders::Held* HeldFolders::Holding(const fs::path& path,
                                              std::vector<std::string>& names) const {
  if (held_.empty()) return nullptr;
  const std::string absolute = Absolute(path);
  if (absolute.empty()) return nullptr;
  const std::vector<std::string_view> all = NamesOf(absolute);
  // The innermost, such as the pictures folder within the cache folder, is the shortest way.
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
  if (!closed_) return false;
  const std::string absolute = Absolute(path);
  const std::vector<std::string_view> names = NamesOf(absolute);
  if (absolute.empty() || !Within(*closed_, names) || names.size() == closed_->size()) return false;
  return std::ranges::count(spared_, names[closed_->size()]) == 0;
}

unsigned PlayerAccount() {
  const FolderUse use;
  return use.Folders() ? use.Folders()->Owner() : geteuid();
}

void CloseFolder(const fs::path& folder, std::vector<std::string> spared) {
  const std::unique_lock lock(UseMutex());
  if (!in_use) return;
  in_use->closed_ = Owned(NamesOf(Absolute(folder)));
  in_use->spared_ = std::move(spared);
}

void ReopenFolders() {
  const std::unique_lock lock(UseMutex());
  if (!in_use) return;
  in_use->closed_.reset();
  in_use->spared_.clear();
}

FolderUse::FolderUse() {
  if (uses++ == 0) UseMutex().lock_shared();
}

FolderUse::~FolderUse() {
  if (--uses == 0) UseMutex().unlock_shared();
}

const HeldFolders* FolderUse::Folders() const { return in_use; }

}  // namespace duovex::support
