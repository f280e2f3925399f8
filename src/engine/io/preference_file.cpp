#include "engine/io/preference_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/io/data_file.h"
#include "engine/io/json_members.h"
#include "support/elsewhere.h"
#include "support/files.h"
#include "support/json.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

// The file lists the values by name, so that one change moves one line. Sorted first, each member
// goes in at the end of the tree.
std::string TextOf(const PreferenceFile::Values& values) {
  std::vector<const PreferenceFile::Values::value_type*> sorted;
  sorted.reserve(values.size());
  for (const auto& entry : values) sorted.push_back(&entry);
  std::ranges::sort(sorted, {},
                    [](const auto* entry) -> const std::string& { return entry->first; });
  nlohmann::json tree = nlohmann::json::object();
  auto& members = tree.get_ref<nlohmann::json::object_t&>();
  for (const auto* entry : sorted) {
    std::visit([&](const auto& plain) { members.emplace_hint(members.end(), entry->first, plain); },
               entry->second);
  }
  return tree.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A write that cannot give the file what is in memory.
std::shared_future<std::error_code> Refused() {
  std::promise<std::error_code> refused;
  refused.set_value(std::make_error_code(std::errc::io_error));
  return refused.get_future().share();
}

// False for a value that cannot be one of ours: a float out of range, an integer past 32 bits, or
// any other kind (a list, an object, a boolean, null), which another version may have written. The
// file then keeps a copy aside, as for a member that does not parse.
bool Add(PreferenceFile::Values& values, const std::string& key, const nlohmann::json& value) {
  const auto add = [&](PreferenceFile::Value plain) {
    values.insert_or_assign(key, std::move(plain));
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

// Reads the members of the file's object straight into the values, with no tree of them between.
// Events of the sort that the parser gives, which stops at the first one that answers false.
class MemberReader {
 public:
  using Json = nlohmann::json;

  MemberReader(PreferenceFile::Values& values, std::vector<std::string>& dropped)
      : values_(values), dropped_(dropped) {}

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(Json::number_integer_t value) { return Value(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Value(value); }
  bool string(Json::string_t& value) {
    if (depth_ == 1) values_.insert_or_assign(key_, std::move(value));
    return depth_ > 0;
  }
  bool binary(Json::binary_t&) { return Value(nullptr); }
  bool key(Json::string_t& key) {
    if (depth_ == 1) key_ = std::move(key);
    return true;
  }
  // A member whose value is a list or an object is dropped whole.
  bool start_object(std::size_t) { return Open(); }
  bool start_array(std::size_t) { return depth_ > 0 && Open(); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  // False for a text that is no object.
  bool Value(Json value) {
    if (depth_ == 1 && !Add(values_, key_, value)) Drop();
    return depth_ > 0;
  }
  bool Open() {
    if (depth_ == 1) Drop();
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  // A name given twice counts by its last value.
  void Drop() {
    values_.erase(key_);
    dropped_.push_back(key_);
  }

  PreferenceFile::Values& values_;
  std::vector<std::string>& dropped_;
  int depth_ = 0;
  std::string key_;
};

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {
  DataFile file = ReadDataFile(path_);
  left_alone_ = !file.writable;
  kept_as_ = file.kept_as;
  if (!file.text) {
    writer_.emplace(path_, std::nullopt);
    return;
  }
  // A file of many values takes a while to parse, so it is parsed while the window opens.
  auto parse = std::make_shared<std::packaged_task<Parsed()>>(
      [text = std::move(*file.text)]() mutable { return Parse(std::move(text)); });
  parsed_ = parse->get_future();
  parser_ = std::jthread(support::Elsewhere([parse] { (*parse)(); }));
}

PreferenceFile::Parsed PreferenceFile::Parse(std::string text) {
  Parsed parsed;
  // Unlike ParseJson, this takes any number of members.
  MemberReader reader(parsed.values, parsed.dropped);
  if (!nlohmann::json::sax_parse(text, &reader)) parsed = ParseEachMember(text);
  if (!parsed.dropped.empty()) parsed.loaded = Loaded::Partly;
  parsed.text = std::move(text);
  return parsed;
}

// One value that the parser rejects costs only its own member.
PreferenceFile::Parsed PreferenceFile::ParseEachMember(std::string_view text) {
  Parsed parsed;
  const auto members = SplitMembers(text);
  if (!members) {
    parsed.loaded = Loaded::Nothing;
    return parsed;
  }
  for (const auto& [key, value] : *members) {
    const auto parsed_key = nlohmann::json::parse(key, nullptr, false);
    const auto parsed_value = nlohmann::json::parse(value, nullptr, false);
    if (!parsed_key.is_string() || parsed_value.is_discarded() ||
        !Add(parsed.values, parsed_key.get<std::string>(), parsed_value))
      parsed.dropped.push_back(parsed_key.is_string() ? parsed_key.get<std::string>()
                                                      : std::string(key));
  }
  return parsed;
}

void PreferenceFile::Settle() {
  if (!parsed_.valid()) return;
  Parsed parsed = parsed_.get();
  values_ = std::move(parsed.values);
  for (const std::string& key : parsed.dropped)
    Console::LogWarning("The preference " + support::Excerpt(key, 80) +
                        " cannot be read, and is dropped.");
  std::optional<std::string> text = std::move(parsed.text);
  switch (parsed.loaded) {
    case Loaded::Whole:
      break;
    case Loaded::Partly:
      KeepDamagedCopy(path_, *text);
      text.reset();  // So that the next write replaces the damaged file.
      changed_ = true;
      break;
    case Loaded::Nothing:
      text.reset();
      kept_as_ = SetAsideDamaged(path_);
      if (!kept_as_) sealed_ = true;
      break;
  }
  writer_.emplace(path_, std::move(text));
}

const std::optional<std::filesystem::path>& PreferenceFile::KeptAs() {
  Settle();
  return kept_as_;
}

const PreferenceFile::Value* PreferenceFile::Find(std::string_view key) {
  Settle();
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

void PreferenceFile::Set(std::string_view key, Value value) {
  Settle();
  if (const auto entry = values_.find(key); entry != values_.end()) {
    if (entry->second == value) return;
    entry->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  changed_ = true;
}

void PreferenceFile::Remove(std::string_view key) {
  Settle();
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  values_.erase(entry);
  changed_ = true;
}

void PreferenceFile::Clear() {
  Settle();
  changed_ |= !values_.empty();
  values_.clear();
}

void PreferenceFile::WriteIfRequested() {
  Settle();
  TakeResults();
  if (std::exchange(write_requested_, false) && !sealed_) HandOver();
}

bool PreferenceFile::Write() {
  Settle();
  return !sealed_ && WriteNow();
}

bool PreferenceFile::WriteNow() {
  Settle();
  TakeResults();
  HandOver();
  return Wait();
}

std::shared_future<std::error_code> PreferenceFile::HandOverSealed() {
  Settle();
  sealed_ = true;
  return HandOverAndWatch();
}

std::shared_future<std::error_code> PreferenceFile::HandOverWatched() {
  Settle();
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
  Settle();
  TakeResults();
  if (!sealed_) HandOver();
}

bool PreferenceFile::Wait() {
  Settle();
  writer_->Wait();
  TakeResults();
  return !failing_ && !left_alone_;
}

void PreferenceFile::Abandon() {
  Settle();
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
