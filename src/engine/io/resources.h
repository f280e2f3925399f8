#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duovex::engine {

// The files of the assets folder, by relative path with extension: "Localization/EN.json".
class Resources {
 public:
  static const std::filesystem::path& Folder();
  static bool Exists(std::string_view path);
  // Nothing when there is no such resource.
  static std::optional<std::string> Read(std::string_view path);
  // The paths of a folder's files, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace duovex::engine
