#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace duovex::engine {

// The preferences in memory, and their file. The state behind Preferences.
class PreferenceFile {
 public:
  using Value = std::variant<int, float, std::string>;

  // Loads the file. An unreadable one is set aside under another name.
  explicit PreferenceFile(std::filesystem::path path);

  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  void Clear();

  void RequestWrite() { write_requested_ = true; }
  void WriteIfRequested();
  // Does nothing unless a value has changed, or once writing has stopped. A failure is logged and
  // leaves the old file.
  void Write() {
    if (!sealed_) WriteNow();
  }
  void StopWriting() { sealed_ = true; }
  // Writes a change even after writing has stopped, and says whether the file holds the values.
  bool WriteNow();

 private:
  bool Load();
  void SetAside();

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool write_requested_ = false;
  bool sealed_ = false;
  bool failing_ = false;
};

}  // namespace duovex::engine
