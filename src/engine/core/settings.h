#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace duovex::engine {

// Deployment values, by dotted key: {"hosts": {"crm": "..."}} and {"hosts.crm": "..."} both set
// "hosts.crm". Numbers and booleans are kept as their text, arrays as JSON.
class Settings {
 public:
  // The running engine's settings.
  static Settings& Current();

  // Overrides key by key. A missing file changes nothing; a malformed one, or one with a host that
  // is not http or https, a name or an IP address and a port, throws std::runtime_error with its
  // path and the reason, and changes nothing either.
  void Merge(const std::filesystem::path& file);
  void Set(std::string key, std::string value);

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// A text of the running engine's settings; empty when it is not set.
inline std::string Setting(std::string_view key) { return Settings::Current().GetString(key); }

}  // namespace duovex::engine
