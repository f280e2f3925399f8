#pragma once

#include <filesystem>
#include <string>

namespace duovex::platform {

// The phone's share sheet. What the player does with it is not reported back.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;

  // Offers `bytes` as a file of that name.
  virtual void ShareData(const std::string& text, const std::string& file_name,
                         const std::string& bytes) = 0;
  virtual void ShareFile(const std::string& text, const std::filesystem::path& file) = 0;
};

}  // namespace duovex::platform
