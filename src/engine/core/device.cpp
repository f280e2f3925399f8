/*
 * Answers questions about the device from the engine's options and settings and from the host
 * system. The language is found by matching the locale against a table of prefixes with an
 * underscore, the form that NormalizeLocale produces.
 */
#include "engine/core/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

// The first entry that the locale begins with counts.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"de_", "German"},
    {"en_", "English"},
    {"es_", "Spanish"},
    {"fr_", "French"},
    {"it_", "Italian"},
    {"ja_", "Japanese"},
    {"ko_", "Korean"},
    {"nl_", "Dutch"},
    {"pl_", "Polish"},
    {"pt_", "Portuguese"},
    {"ru_", "Russian"},
    {"tr_", "Turkish"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_", "Chinese"},
};

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // Loopback is in the mask but not in the expected value, so an interface that is up and
    // running still fails if it is the loopback one.
    found = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  }
  // The loop moved only entry, so the head is still here to free the whole list.
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

std::string Device::Locale() { return State().options.locale; }

std::string Device::SystemLanguage() {
  const std::string locale = Locale();
  for (const auto& [prefix, name] : kLanguages) {
    if (locale.starts_with(prefix)) return std::string(name);
  }
  return "Unknown";
}

bool Device::IsSystemLanguage(std::string_view name) {
  for (const auto& language : kLanguages) {
    if (language.second == name) return true;
  }
  // SystemLanguage's answer when no prefix matches.
  return name == "Unknown";
}

bool Device::IsNetworkReachable() {
  const std::string mode = Setting("device.network");
  // Any mode but these two falls through to the interfaces.
  return mode == "online" || (mode != "offline" && AnyInterfaceIsUp());
}

std::string NormalizeLocale(std::string_view posix_locale) {
  const std::string name(posix_locale.substr(0, posix_locale.find_first_of(".@")));
  if (name.empty() || name == "C" || name == "POSIX") return "en_US";
  // A bare "de" becomes "de_", which the table's prefix matches.
  return name.find('_') == name.npos ? name + "_" : name;
}

}  // namespace duovex::engine
