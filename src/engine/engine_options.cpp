#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/device.h"
#include "engine/engine.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// HOME, or, when it is unset or relative, the account's own entry in the user database, so that
// the player's files never land in whatever folder the game was started from.
fs::path HomeFolder() {
  if (fs::path home = Variable("HOME"); home.is_absolute()) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> text(16384);
  while (getpwuid_r(geteuid(), &entry, text.data(), text.size(), &found) == ERANGE)
    text.resize(text.size() * 2);
  if (found && fs::path(found->pw_dir).is_absolute()) return found->pw_dir;
  throw std::runtime_error(
      "The player's folders cannot be found: HOME is unset or relative, and the account has no "
      "home folder.");
}

fs::path UserFolder(const char* variable, const char* below_home) {
  const fs::path base = Variable(variable);
  return (base.is_absolute() ? base : HomeFolder() / below_home) / "duovex";
}

// Beside the program in a build folder; under share/ once installed.
fs::path FindAssets() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {programs / "assets", programs.parent_path() / "share/duovex"}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("The assets folder is missing from " + programs.string() + ".");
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
  options.locale = UserLocale();
  options.link_opener = "xdg-open";
  options.settings.Merge(options.assets_folder / "settings.json");
  options.settings.Merge(UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json");
  return options;
}

}  // namespace duovex::engine
