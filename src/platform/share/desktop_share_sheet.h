#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/share/ishare_sheet.h"

namespace duovex::platform {

// Stands in for the share sheet: saves the file under shared/ in the data folder without replacing
// an earlier one, copies the text to the clipboard and says so on screen. An empty file, or a
// shared/ that is not the player's alone, is not saved, and the player is told so. The file is
// written on a writer thread of its own, which a pause and the quit wait for; the clipboard and the
// note follow in the frame after it is on the disk. Main thread only.
class DesktopShareSheet : public IShareSheet {
 public:
  void ShareData(const std::string& text, const std::string& file_name,
                 const std::string& bytes) override;
  void ShareFile(const std::string& text, const std::filesystem::path& file) override;

 private:
  using Paths = std::set<std::filesystem::path>;
  // The files still being written, which a later share does not take the name of.
  std::shared_ptr<Paths> saving_ = std::make_shared<Paths>();
};

}  // namespace duovex::platform
