#include "engine/io/preference_file.h"

#include <utility>

#include "engine/core/console.h"
#include "support/files.h"
#include "support/json.h"

namespace duovex::engine {
namespace {

std::string TextOf(const PreferenceFile::Values& values) {
  auto tree = support::JsonValue::object();
  for (const auto& [key, value] : values) {
    std::visit([&slot = tree[key]](const auto& plain) { slot = plain; }, value);
  }
  return support::DumpJson(tree, 1) + "\n";
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {
  std::optional<std::string> on_disk;
  std::error_code ignored;
  if (std::filesystem::exists(path_, ignored)) {
    on_disk = Load();
    if (!on_disk) SetAside();
  }
  writer_.emplace(path_, std::move(on_disk));
}

std::optional<std::string> PreferenceFile::Load() {
  std::optional<std::string> text = support::ReadFile(path_);
  // A sorted tree, which unlike ParseJson's can take any number of members.
  const auto tree = nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!tree.is_object()) return std::nullopt;
  for (const auto& [key, value] : tree.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      values_[key] = value.get<float>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      values_[key] = value.get<int>();
    } else {
      Console::LogWarning("The preference " + key +
                          " is no integer, float or text, and is ignored.");
    }
  }
  return text;
}

void PreferenceFile::SetAside() {
  std::error_code error;
  std::filesystem::path spare;
  int number = 0;
  do {
    spare = path_.string() + ".damaged-" + std::to_string(++number);
  } while (std::filesystem::exists(spare, error));

  std::filesystem::rename(path_, spare, error);
  if (error) {
    sealed_ = true;
    Console::LogError(path_.string() +
                      " is unreadable and cannot be moved; nothing will be saved.");
  } else {
    Console::LogError(path_.string() + " is unreadable; it is kept as " + spare.string() + ".");
  }
}

const PreferenceFile::Value* PreferenceFile::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

void PreferenceFile::Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void PreferenceFile::Remove(std::string_view key) {
  changed_ |= values_.erase(std::string(key)) > 0;
}

void PreferenceFile::Clear() {
  changed_ |= !values_.empty();
  values_.clear();
}

void PreferenceFile::WriteIfRequested() {
  TakeResults();
  if (std::exchange(write_requested_, false) && !sealed_) HandOver();
}

bool PreferenceFile::WriteNow() {
  TakeResults();
  HandOver();
  writer_->Wait();
  TakeResults();
  return !failing_;
}

void PreferenceFile::Abandon() {
  writer_->Wait();
  TakeResults();
  sealed_ = true;
}

void PreferenceFile::HandOver() {
  if (!changed_) return;
  writer_->Write([values = values_] { return TextOf(values); });
  changed_ = false;
}

void PreferenceFile::TakeResults() {
  for (const std::error_code& error : writer_->TakeResults()) {
    if (error && !failing_)
      Console::LogError("Could not write " + path_.string() + ": " + error.message());
    failing_ = static_cast<bool>(error);
  }
  changed_ |= failing_;
}

}  // namespace duovex::engine
