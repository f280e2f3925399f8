#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duovex::services {

// The sound table: for each effect's name, the clips among which it chooses.
class AudioDict {
 public:
  // Reads the table from the resources.
  AudioDict();

  // The resource path of one of the effect's clips. An unknown name is logged.
  std::optional<std::string> GetEffectClip(std::string_view effect) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> clips_;
};

}  // namespace duovex::services
