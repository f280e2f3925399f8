#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/crypto/rijndael_converter.h"
#include "framework/errors/exceptions.h"

namespace duovex::framework {

// Thrown for a file that is there but that the system cannot read: unlike a missing or damaged
// one, it may hold sound data, so nothing is to be written over it.
class UnreadableFileException final : public IOException {
 public:
  using IOException::IOException;
};

// Reads a text file of the game's own line by line. The file is read whole at construction, as a
// plain file of at most kLargestFile bytes; anything else is damaged, and set aside unread.
class LocalFileReader {
 public:
  static constexpr std::uintmax_t kLargestFile = 16 << 20;
  // A copy that a write left behind is no data to keep, and is left where it is.
  enum class IfDamaged { SetAside, Leave };

  // Throws IOException when the file is missing or damaged, and UnreadableFileException when it
  // cannot be read.
  explicit LocalFileReader(const std::filesystem::path& file_name,
                           IfDamaged if_damaged = IfDamaged::SetAside);
  virtual ~LocalFileReader() = default;

  // Both give nothing at the end of the file.
  virtual std::optional<std::string> ReadLine();
  virtual std::optional<std::string> ReadToEnd();

 private:
  std::istringstream reader_;
};

// Reads what EncryptedLocalWriter wrote. A line that does not decipher throws.
class EncryptedLocalReader final : public LocalFileReader {
 public:
  EncryptedLocalReader(const std::filesystem::path& file_name, std::string_view key,
                       std::string_view iv, IfDamaged if_damaged = IfDamaged::SetAside)
      : LocalFileReader(file_name, if_damaged), converter_(key, iv) {}

  std::optional<std::string> ReadLine() override;
  // The remaining lines joined by line feeds, with none at the end.
  std::optional<std::string> ReadToEnd() override;

 private:
  RijndaelConverter converter_;
};

}  // namespace duovex::framework
