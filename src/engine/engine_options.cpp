#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/engine.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* below_home) {
  const fs::path base = Variable(variable);
  return (base.is_absolute() ? base : fs::path(Variable("HOME")) / below_home) / "duovex";
}

// Beside the program in a build folder; under share/games/ once installed. An earlier install put
// them in share/duovex, which is the data folder with ~/.local as the prefix: what is left there is
// the player's to delete, and never read as the game's own.
fs::path FindAssets() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder :
       {programs / "assets", programs.parent_path() / "share/games/duovex"}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("The assets folder is missing from " + programs.string() + ".");
}

// With links resolved, as far as the path exists.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

// Whether `path` is `folder` or lies below it.
bool LiesIn(const fs::path& path, const fs::path& folder) {
  const fs::path inner = Resolved(path), outer = Resolved(folder);
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

// A deletion of the player's data empties the data folder, and the folder rules narrow what lies
// in the player's folders and set aside what is another account's: a prefix that puts the game's
// own files in one of them would have the game wreck its own install.
void KeepApart(EngineOptions& options) {
  const std::string held =
      ": it holds the game's own files, " + options.assets_folder.string() + ".";
  if (LiesIn(options.assets_folder, options.data_folder))
    throw std::runtime_error("The data folder " + options.data_folder.string() + " cannot be used" +
                             held);
  if (!options.cache_folder.empty() && LiesIn(options.assets_folder, options.cache_folder)) {
    Console::LogWarning("The game runs without its cache: " + options.cache_folder.string() + held);
    options.cache_folder.clear();
  }
}

std::string UserLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string value = Variable(name); !value.empty()) return NormalizeLocale(value);
  }
  return NormalizeLocale("");
}

}  // namespace

EngineOptions EngineOptions::FromEnvironment() {
  EngineOptions options;
  options.assets_folder = FindAssets();
  options.data_folder = UserFolder("XDG_DATA_HOME", ".local/share");
  options.cache_folder = UserFolder("XDG_CACHE_HOME", ".cache");
  KeepApart(options);
  options.locale = UserLocale();
  options.link_opener = "xdg-open";
  options.settings.Merge(options.assets_folder / "settings.json");
  options.settings.Merge(UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json");
  return options;
}

}  // namespace duovex::engine
