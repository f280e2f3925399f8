/*
 * Keeps the replay record as text that grows by appending, and turns block groups to and from
 * JSON. Append opens the file on first use, and opening cuts off a broken end so that new records
 * follow a whole one. Read does the same trimming in memory, wraps the text in brackets and parses
 * it as one JSON array.
 */
#include "screens/share/replay/replay_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/console.h"
#include "engine/io/data_file.h"
#include "support/files.h"

namespace duovex::screens {
namespace {

using support::JsonValue;

bool IsNumberedPair(const JsonValue& json) {
  return json.is_array() && json.size() == 2 && json[0].is_number_integer();
}

// The text up to the end of its last whole record, followed by one comma.
std::string WholeRecords(std::string_view text) {
  std::size_t end = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    // A record ends where the depth returns to zero: "[1,5],[2,[3" has its last end after "[1,5]",
    // so the rest is dropped.
    if (text[i] == ']' && --depth <= 0) end = i + 1;
  }
  return end == 0 ? "" : std::string(text.substr(0, end)) + ",";
}

std::string_view TrimCommas(std::string_view text) {
  while (text.starts_with(',')) text.remove_prefix(1);
  while (text.ends_with(',')) text.remove_suffix(1);
  return text;
}

void Report(const std::filesystem::path& path, std::error_code error) {
  if (!error) return;
  engine::Console::LogError("[Replay] Could not change " + path.string() + ": " + error.message());
}

}  // namespace

std::optional<BlockGroup> BlockGroup::FromJson(const JsonValue& json) {
  if (!IsNumberedPair(json) || !json[1].is_array()) return std::nullopt;
  BlockGroup group{contracts::Type{json[0].get<int>()}};
  if (!contracts::IsBlockType(group.type)) return std::nullopt;
  for (const JsonValue& cell : json[1]) {
    // IsNumberedPair looks at the first number only, so the second is checked before the cell is
    // read as two integers.
    if (!IsNumberedPair(cell) || !cell[1].is_number_integer()) return std::nullopt;
    group.positions.push_back(cell.get<Cell>());
  }
  return group;
}

JsonValue BlockGroup::ToJson() const { return JsonValue::array({type, positions}); }

void ReplayFile::Open() {
  if (std::exchange(open_, true)) return;
  const engine::DataFile file = engine::ReadDataFile(path_);
  left_alone_ = !file.writable;
  if (left_alone_) return;
  const auto& text = file.text;
  const std::string whole = WholeRecords(text.value_or(""));
  // An intact or missing file gets an empty append, which creates it if need be; only a cut one is
  // rewritten.
  Report(path_, !text || whole == *text
                    ? support::AppendToFile(path_, "")
                    : support::WriteFileAtomically(path_, whole, support::Durability::Cached));
}

void ReplayFile::Delete() {
  // Closed first, so that the next Append goes through Open again and looks at the file afresh.
  Close();
  Report(path_, support::RemoveFile(path_));
}

void ReplayFile::Append(const ReplayRecord& record) {
  Open();
  if (left_alone_) return;
  const std::string text = support::DumpJson(JsonValue::array({record.type, record.data}));
  Report(path_, support::AppendToFile(path_, text + ","));
}

std::optional<std::vector<ReplayRecord>> ReplayFile::Read() const {
  // A missing or empty file becomes "[]", which is an empty list of records and not damage.
  const std::string text = WholeRecords(support::ReadFile(path_).value_or(""));
  const auto list = support::ParseJson("[" + std::string(TrimCommas(text)) + "]");
  if (!list) return std::nullopt;
  std::vector<ReplayRecord> records;
  for (const JsonValue& entry : *list) {
    if (!IsNumberedPair(entry)) return std::nullopt;
    records.push_back({ReplayActionType{entry[0].get<int>()}, entry[1]});
  }
  return records;
}

}  // namespace duovex::screens
