#include "support/held_folders.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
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

fs::path Normal(const fs::path& path) {
  std::error_code ignored;  // An empty path stays empty, and lies below no folder.
  return fs::absolute(path, ignored).lexically_normal();
}

// The names from `folder` down to `path`, or nothing when `path` is not within it.
bool NamesWithin(const fs::path& folder, const fs::path& path, std::vector<std::string>& names) {
  auto inside = path.begin();
  for (auto step = folder.begin(); step != folder.end(); ++step, ++inside) {
    // A trailing separator leaves an empty last name.
    if (step->empty() && std::next(step) == folder.end()) break;
    if (inside == path.end() || *inside != *step) return false;
  }
  names.clear();
  for (; inside != path.end(); ++inside) {
    if (!inside->empty()) names.push_back(inside->string());
  }
  return true;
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
  held_.push_back({Normal(path), descriptor});
}

const HeldFolders::Held* HeldFolders::Holding(const fs::path& path,
                                              std::vector<std::string>& names) const {
  if (held_.empty()) return nullptr;
  const fs::path normal = Normal(path);
  // The innermost, such as the pictures folder within the cache folder, is the shortest way.
  const Held* holding = nullptr;
  std::vector<std::string> below;
  for (const Held& held : held_) {
    if (NamesWithin(held.path, normal, below) && (!holding || below.size() < names.size())) {
      holding = &held;
      names = below;
    }
  }
  return holding;
}

bool HeldFolders::Refuses(const fs::path& path) const {
  std::vector<std::string> names;
  if (closed_.empty() || !NamesWithin(closed_, Normal(path), names) || names.empty()) return false;
  return std::ranges::count(spared_, names.front()) == 0;
}

unsigned PlayerAccount() {
  const FolderUse use;
  return use.Folders() ? use.Folders()->Owner() : geteuid();
}

void CloseFolder(const fs::path& folder, std::vector<std::string> spared) {
  const std::unique_lock lock(UseMutex());
  if (!in_use) return;
  in_use->closed_ = Normal(folder);
  in_use->spared_ = std::move(spared);
}

void ReopenFolders() {
  const std::unique_lock lock(UseMutex());
  if (!in_use) return;
  in_use->closed_.clear();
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
