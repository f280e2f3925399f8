#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/rijndael_converter.h"

namespace duovex::framework {

// Reads a text file line by line, holding it open until Close or destruction.
class LocalFileReader {
 public:
  // Throws IOException when the file cannot be opened.
  explicit LocalFileReader(const std::filesystem::path& file_name);
  virtual ~LocalFileReader();

  // Both give nothing at the end of the file.
  virtual std::optional<std::string> ReadLine();
  virtual std::optional<std::string> ReadToEnd();

  // A failure is logged.
  void Close();

 private:
  std::filesystem::path file_name_;
  std::ifstream reader_;
};

// Reads what EncryptedLocalWriter wrote. A line that does not decipher throws.
class EncryptedLocalReader final : public LocalFileReader {
 public:
  EncryptedLocalReader(const std::filesystem::path& file_name, std::string_view key,
                       std::string_view iv)
      : LocalFileReader(file_name), converter_(key, iv) {}

  std::optional<std::string> ReadLine() override;
  // The remaining lines joined by line feeds, with none at the end.
  std::optional<std::string> ReadToEnd() override;

 private:
  RijndaelConverter converter_;
};

}  // namespace duovex::framework
