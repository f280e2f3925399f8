#pragma once

#include <filesystem>
#include <string>

#include "platform/share/ishare_sheet.h"

namespace duovex::platform {

// Stands in for the share sheet: saves the file under shared/ in the data folder without replacing
// an earlier one, copies the text to the clipboard and says so on screen. An empty file, or a
// shared/ that is not the player's alone, is not saved, and the player is told so.
class DesktopShareSheet : public IShareSheet {
 public:
  void ShareData(const std::string& text, const std::string& file_name,
                 const std::string& bytes) override;
  void ShareFile(const std::string& text, const std::filesystem::path& file) override;
};

}  // namespace duovex::platform
