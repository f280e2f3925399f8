/*
 * Passes each call on to the one PreferenceFile in the engine state and stores nothing itself.
 * Getters look a name up and check the kind held; setters change memory only. The remaining calls
 * ask for a write, wait for one, or hand back a future for it.
 */
#include "engine/io/preferences.h"

#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

PreferenceFile& File() { return State().preferences; }

template <class T>
T GetOr(std::string_view key, T fallback) {
  // std::get_if gives null both for a null pointer and for another kind, so one test covers both.
  // Nothing is converted: an int 3 asked for as a float gives the fallback.
  const T* value = std::get_if<T>(File().Find(key));
  return value ? *value : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return File().Find(key) != nullptr; }
std::optional<Preferences::Kind> Preferences::KindOf(std::string_view key) {
  const PreferenceFile::Value* value = File().Find(key);
  if (!value) return std::nullopt;
  // Index 0 is int, 1 float and 2 text, so Kind and the variant must be reordered together.
  return static_cast<Kind>(value->index());  // In the order of the value's alternatives.
}
int Preferences::GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetOr(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return GetOr(key, std::string(fallback));
}
std::optional<std::string> Preferences::FindString(std::string_view key) {
  const std::string* text = std::get_if<std::string>(File().Find(key));
  return text ? std::optional(*text) : std::nullopt;
}

void Preferences::SetInt(std::string_view key, int value) { File().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { File().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  File().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) { File().Remove(key); }
void Preferences::DeleteAll() { File().Clear(); }
// Only sets a flag. The snapshot is taken later, so changes made after this call but before the
// frame's end are written too.
void Preferences::Save() { File().RequestWrite(); }
bool Preferences::Write() { return File().Write(); }
std::shared_future<std::error_code> Preferences::WriteInTheBackground() {
  return File().HandOverWatched();
}

std::shared_future<std::error_code> Preferences::SealInTheBackground() {
  return File().HandOverSealed();
}

std::optional<std::string> Preferences::KeptAside() {
  const auto& kept = File().KeptAs();
  return kept ? std::optional(kept->string()) : std::nullopt;
}

bool Preferences::Seal() {
  // WriteNow ignores the stop, whereas Write would return false from here on.
  File().StopWriting();
  return File().WriteNow();
}

}  // namespace duovex::engine
