#pragma once

#include <filesystem>
#include <string_view>

#include "framework/crypto/rijndael_converter.h"

namespace duovex::framework {

// Writes a text file line by line, unbuffered, holding it open until Close or destruction. The file
// starts empty and is for its owner only.
class LocalFileWriter {
 public:
  // Opening and writing throw IOException.
  explicit LocalFileWriter(const std::filesystem::path& file_name);
  LocalFileWriter(const LocalFileWriter&) = delete;
  LocalFileWriter& operator=(const LocalFileWriter&) = delete;
  virtual ~LocalFileWriter();

  virtual void WriteLine(std::string_view line);

  // A failure is logged.
  void Close();

 private:
  std::filesystem::path file_name_;
  int descriptor_;
};

// Writes each record as one enciphered line; a blank record is an empty line.
class EncryptedLocalWriter final : public LocalFileWriter {
 public:
  // A bad key throws before the file is touched.
  EncryptedLocalWriter(const std::filesystem::path& file_name, std::string_view key,
                       std::string_view iv)
      : EncryptedLocalWriter(file_name, RijndaelConverter(key, iv)) {}
  EncryptedLocalWriter(const std::filesystem::path& file_name, RijndaelConverter converter)
      : LocalFileWriter(file_name), converter_(std::move(converter)) {}

  void WriteLine(std::string_view line) override {
    LocalFileWriter::WriteLine(converter_.Encrypt(line));
  }

 private:
  RijndaelConverter converter_;
};

}  // namespace duovex::framework
