#include "engine/io/preference_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/io/data_file.h"
#include "engine/io/json_members.h"
#include "support/files.h"
#include "support/json.h"
#include "support/text.h"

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

// A write that cannot give the file what is in memory.
std::shared_future<std::error_code> Refused() {
  std::promise<std::error_code> refused;
  refused.set_value(std::make_error_code(std::errc::io_error));
  return refused.get_future().share();
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {
  DataFile file = ReadDataFile(path_);
  left_alone_ = !file.writable;
  kept_as_ = file.kept_as;
  if (file.text) {
    switch (Load(*file.text)) {
      case Loaded::Whole:
        break;
      case Loaded::Partly:
        KeepDamagedCopy(path_, *file.text);
        file.text.reset();  // So that the next write replaces the damaged file.
        changed_ = true;
        break;
      case Loaded::Nothing:
        file.text.reset();
        kept_as_ = SetAsideDamaged(path_);
        if (!kept_as_) sealed_ = true;
        break;
    }
  }
  writer_.emplace(path_, std::move(file.text));
}

PreferenceFile::Loaded PreferenceFile::Load(std::string_view text) {
  // A sorted tree, which unlike ParseJson's can take any number of members.
  const auto tree = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> dropped;
  if (tree.is_object()) {
    for (const auto& [key, value] : tree.items()) {
      if (!Add(key, value)) dropped.push_back(key);
    }
  } else {
    // One value the parser rejects costs only its own member.
    const auto members = SplitMembers(text);
    if (!members) return Loaded::Nothing;
    for (const auto& [key, value] : *members) {
      const auto parsed_key = nlohmann::json::parse(key, nullptr, false);
      const auto parsed_value = nlohmann::json::parse(value, nullptr, false);
      if (!parsed_key.is_string() || parsed_value.is_discarded() ||
          !Add(parsed_key.get<std::string>(), parsed_value))
        dropped.push_back(parsed_key.is_string() ? parsed_key.get<std::string>()
                                                 : std::string(key));
    }
  }
  for (const std::string& key : dropped)
    Console::LogWarning("The preference " + support::Excerpt(key, 80) +
                        " cannot be read, and is dropped.");
  return dropped.empty() ? Loaded::Whole : Loaded::Partly;
}

bool PreferenceFile::Add(const std::string& key, const nlohmann::json& value) {
  const auto add = [&](Value plain) {
    values_.insert_or_assign(values_.end(), key, std::move(plain));
  };
  if (value.is_string()) {
    add(value.get<std::string>());
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
    add(static_cast<float>(number));
  } else if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    add(static_cast<int>(number));
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return false;
    add(static_cast<int>(number));
  } else {
    return false;
  }
  return true;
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

std::shared_future<std::error_code> PreferenceFile::HandOverSealed() {
  sealed_ = true;
  return HandOverAndWatch();
}

std::shared_future<std::error_code> PreferenceFile::HandOverWatched() {
  if (!sealed_) return HandOverAndWatch();
  return Refused();
}

std::shared_future<std::error_code> PreferenceFile::HandOverAndWatch() {
  TakeResults();
  HandOver();
  if (!left_alone_ && !failing_) return writer_->Written();
  return Refused();
}

void PreferenceFile::HandOverChanges() {
  TakeResults();
  if (!sealed_) HandOver();
}

bool PreferenceFile::Wait() {
  writer_->Wait();
  TakeResults();
  return !failing_ && !left_alone_;
}

void PreferenceFile::Abandon() {
  writer_->Wait();
  TakeResults();
  sealed_ = true;
}

void PreferenceFile::HandOver() {
  if (!changed_ || left_alone_) return;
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
