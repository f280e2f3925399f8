#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace duovex::engine {

// The player preferences: integers, floats and texts by name, in "preferences.json". A getter gives
// its fallback for a missing name or a value of another kind. Main thread only.
class Preferences {
 public:
  static constexpr char kFileName[] = "preferences.json";
  enum class Kind { Int, Float, Text };

  static bool HasKey(std::string_view key);
  // What the name holds, or nothing for a missing name.
  static std::optional<Kind> KindOf(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // The text under the name, or nothing for a missing name or a value of another kind.
  static std::optional<std::string> FindString(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Asks for a write at the frame's end, which goes on while the next frames run. Pause and quit
  // write whatever changed, asked for or not, and wait for the writing.
  static void Save();

  // Writes now, unless sealed, and waits. Says whether the file holds what is in memory.
  [[nodiscard]] static bool Write();
  // The same, but the writing goes on on the writer's thread; the future, which any thread may
  // wait for, gives no error once the file holds what is in memory.
  static std::shared_future<std::error_code> WriteInTheBackground();

  // Where the file was set aside at the start, when it could not be read at all: the values in it,
  // the saved game among them, are not in use.
  static std::optional<std::string> KeptAside();

  // Writes now, and never again in this run but through another Seal. For after the player's data
  // has been erased. Says whether the file now holds what is in memory.
  [[nodiscard]] static bool Seal();
  // The same, but the writing goes on on the writer's thread; the future, which any thread may
  // wait for, gives no error once the file holds what is in memory.
  static std::shared_future<std::error_code> SealInTheBackground();
};

}  // namespace duovex::engine
