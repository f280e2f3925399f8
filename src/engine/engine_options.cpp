#include <cstdlib>
#include <stdexcept>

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
