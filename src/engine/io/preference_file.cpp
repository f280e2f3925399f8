#include "engine/io/preference_file.h"

#include <utility>

#include "engine/core/console.h"
#include "support/files.h"
#include "support/json.h"

namespace duovex::engine {
namespace {

// The values come sorted, as a sorted tree keeps them, so each member goes in at the end.
std::string TextOf(const PreferenceFile::Values& values) {
  nlohmann::json tree = nlohmann::json::object();
  auto& members = tree.get_ref<nlohmann::json::object_t&>();
  for (const auto& [key, value] : values) {
    std::visit([&](const auto& plain) { members.emplace_hint(members.end(), key, plain); }, value);
  }
  return tree.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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
  // Its members come in the values' own order, so each goes in at the end.
  for (const auto& [key, value] : tree.items()) {
    const auto add = [&](Value plain) {
      values_.emplace_hint(values_.end(), key, std::move(plain));
    };
    if (value.is_string()) {
      add(value.get<std::string>());
    } else if (value.is_number_float()) {
      add(value.get<float>());
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      add(value.get<int>());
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
  return Wait();
}

void PreferenceFile::HandOverChanges() {
  TakeResults();
  if (!sealed_) HandOver();
}

bool PreferenceFile::Wait() {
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
