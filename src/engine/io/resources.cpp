/*
 * Reads and lists files under the assets folder. Every path from a caller passes through Locate,
 * whose empty result for a refused path then counts as a missing file or folder.
 */
#include "engine/io/resources.h"

#include <algorithm>

#include "engine/engine_state.h"
#include "support/files.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

// Empty for a path that would lead out of the assets folder.
fs::path Locate(std::string_view path) {
  // Normalizing first moves any leftover ".." to the front, so checking the first part is enough:
  // "a/../b" becomes "b", while "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  return Resources::Folder() / relative;
}

}  // namespace

const fs::path& Resources::Folder() { return State().options.assets_folder; }

bool Resources::Exists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(Locate(path), ignored);
}

std::optional<std::string> Resources::Read(std::string_view path) {
  return support::ReadFile(Locate(path), support::kLargestReadFile, nullptr,
                           support::Links::Followed);
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code ignored;
  // On an error the iterator equals the end, so the list is empty.
  for (const auto& entry : fs::directory_iterator(Locate(folder), ignored)) {
    if (entry.is_regular_file(ignored)) paths.push_back(fs::path(folder) / entry.path().filename());
  }
  // Directory iteration has no set order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace duovex::engine
