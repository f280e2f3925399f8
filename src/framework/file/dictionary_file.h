#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/crypto/rijndael_converter.h"
#include "framework/file/local_file_reader.h"
#include "framework/logging/logger.h"
#include "support/ordered_map.h"

namespace duovex::framework {

class MD5Tool {
 public:
  // 32 upper-case digits over the text as ASCII, with "?" for each UTF-16 unit outside it.
  static std::string CalculateMD5Hash(std::string_view text);
};

// A small map of texts kept as enciphered JSON, with a second file that signs it. The map is read
// once, at construction; a file that is missing, damaged or wrongly signed gives an empty one, and
// one that the system cannot read gives an empty one that is not written.
// Changes reach the disk only through Write or WriteSoon, and the process's WriteQueue writes them:
// a load, and the end of the object, wait for what is still to be written. In a pause or the quit
// (while a support::WriteHold is held) Write and the end leave that wait to them. Each call is safe
// from any thread.
class DictionaryFile {
 public:
  // The app's file cipher, from the settings: hexadecimal key, raw vector, and both as a converter.
  static std::string EncryptionKey();
  static std::string EncryptionIV();
  static RijndaelConverter MakeConverter();

  // Empty arguments mean `file_name` + ".signature", a salt made from the name, and the app's data
  // folder.
  explicit DictionaryFile(std::string_view file_name, std::string_view signature_file_name = "",
                          std::string_view file_salt = "",
                          const std::filesystem::path& folder = {});
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;
  ~DictionaryFile();

  void Load();
  // Returns once the files hold the map. Does nothing when they do already. A failure is logged,
  // and leaves a pair of files that loads.
  void Write();
  // The same without waiting for the disk.
  void WriteSoon();
  // As WriteSoon, but neither this write nor a later one starts before `earlier` is ready, as the
  // map stands for what that writes.
  void WriteAfter(std::shared_future<std::error_code> earlier);
  // Blocks until what was handed over to be written is on the disk, or has failed.
  void WaitForWrites() const;

  bool HasKey(std::string_view key) const;

  void PutData(std::string_view key, std::string_view value, bool write = false);
  void SetString(std::string_view key, std::string_view value, bool write = false);
  void SetInt(std::string_view key, int value, bool write = false);
  void SetLong(std::string_view key, std::int64_t value, bool write = false);
  void SetFloat(std::string_view key, float value, bool write = false);
  void SetBool(std::string_view key, bool value, bool write = false);

  // `def` for an absent key. A text that is not of the type throws FormatException.
  std::string GetString(std::string_view key, std::string_view def = "") const;
  int GetInt(std::string_view key, int def = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  bool GetBool(std::string_view key, bool def = false) const;

  // Always writes.
  void Remove(std::string_view key);

 private:
  using Data = support::OrderedMap<std::string, std::string>;

  // The enciphered lines of both files, to be written on any thread.
  struct SignedPair {
    std::filesystem::path file;
    std::filesystem::path signature_file;
    std::string data;
    std::string signature;
    std::shared_ptr<std::atomic<bool>> unwritten;
    // What must be written first.
    std::shared_future<std::error_code> after;

    // Logs a failure, and marks the map unwritten.
    void WriteToDisk(Logger& logger) const;
    void WriteOrThrow() const;
  };

  std::optional<std::string> Find(std::string_view key) const;
  std::string Sign(std::string_view content) const;
  std::optional<Data> ReadSignedData() const;
  std::optional<Data> ReadSignedBy(const std::filesystem::path& path,
                                   LocalFileReader::IfDamaged if_damaged,
                                   const std::optional<std::string>& signature) const;
  std::optional<Data> RecoverData() const;
  bool RecoverSignature(std::string_view signature) const;
  void SetAsideDamagedPair();
  // The files' new lines, or nothing when they hold the map already.
  std::optional<SignedPair> TakeChange();

  Logger& logger_;
  std::filesystem::path file_path_;
  std::filesystem::path signature_path_;
  std::string salt_;
  mutable std::mutex mutex_;
  Data data_;
  // The map's text as the files hold it, or will once the queue has written it, when that is known.
  std::optional<std::string> on_disk_;
  // Set when a file could not be read: it may hold what this map lacks, so it is not written.
  bool left_alone_ = false;
  // Set when a write failed, so that the next one is not skipped.
  std::shared_ptr<std::atomic<bool>> unwritten_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_future<std::error_code> after_;
};

}  // namespace duovex::framework
