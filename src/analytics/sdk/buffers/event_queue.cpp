/*
 * Keeps waiting events as enciphered lines in memory and brings a file into step with them. Lines
 * enter through Load or Append, and the head alone stays decoded between calls. Two marks describe
 * the file: lines_in_file_ counts the lines it already has, and rewrite_ says that appending is
 * not enough. Save turns these marks into a change and applies it. A caller with its own lock does
 * the same through TakeFileChange, Apply and, on failure, RequireRewrite.
 */
#include "analytics/sdk/buffers/event_queue.h"

#include <string_view>
#include <utility>

#include "analytics/sdk/ka_config.h"
#include "engine/io/data_file.h"
#include "framework/json/json.h"
#include "support/files.h"
#include "support/save_outcomes.h"
#include "support/text.h"

namespace duovex::analytics {
namespace {

constexpr char kLoadFailed[] = "Failed to load from buffer";

}  // namespace

EventQueue::EventQueue(std::filesystem::path file, const CipherKey& key, framework::Logger& logger)
    : file_(std::move(file)), cipher_(key.hex_key, key.iv), logger_(logger) {}

// Adds to the lines already held and then counts them all as being in the file, so it must run
// before the first Append.
void EventQueue::Load() {
  const engine::DataFile file = engine::ReadDataFile(file_);
  left_alone_ = !file.writable;
  // Returning here leaves rewrite_ at its initial true, so a first save that may write at all
  // replaces the whole file.
  if (!file.text) {
    logger_.Error(kLoadFailed, framework::IOException("Could not read " + file_.string()));
    return;
  }
  std::string_view rest = *file.text;
  rewrite_ = false;
  bool damaged = false;
  std::size_t dropped = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // A kill can cut the last line short, and nothing must be appended to that.
    if (end == rest.npos) rewrite_ = true;
    std::string line(rest.substr(0, end));
    // With no line feed left, end + 1 would wrap to 0 and remove nothing, and the loop would never
    // end. The last piece therefore takes all that remains.
    rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    if (IsIntact(line)) {
      Push(std::move(line));
      dropped += KeepWithinBound();
    } else {
      rewrite_ = damaged = true;
    }
  }
  // The rewrite drops the damaged lines.
  if (damaged) engine::KeepDamagedCopy(file_, *file.text);
  // The file may hold more lines than this when some were damaged or dropped. rewrite_ is then
  // set, and a replacement does not use the count.
  lines_in_file_ = lines_.size();
  LogDropped(dropped);
}

// Checks that the line deciphers to what may be an object, and no more: the head is parsed when
// it is posted, and parsing every line here would hold the start up.
bool EventQueue::IsIntact(const std::string& line) {
  try {
    const std::string text = cipher_.Decrypt(line);
    const std::string_view json = support::Trim(text);
    if (json.starts_with('{') && json.ends_with('}')) return true;
    // Thrown to reach the catch below, so that a line deciphering to something else is logged and
    // refused like one that does not decipher.
    throw framework::JsonException("The line is not a JSON object.");
  } catch (const std::exception& error) {
    logger_.Error(kLoadFailed, error);
    return false;
  }
}

std::optional<Event> EventQueue::Decode(const std::string& line) {
  try {
    return framework::Json::Deserialize<Event>(cipher_.Decrypt(line));
  } catch (const std::exception& error) {
    logger_.Error(kLoadFailed, error);
    return std::nullopt;
  }
}

void EventQueue::Append(const Event& event) {
  Push(cipher_.Encrypt(event.ToJson()));
  LogDropped(KeepWithinBound());
}

void EventQueue::Push(std::string line) {
  bytes_ += line.size() + 1;
  lines_.push_back(std::move(line));
}

// With 10,001 short lines the loop drops 1,001 and leaves 9,000, so the next 1,000 appends drop
// nothing. Being past a bound implies at least one line, which makes begin() + 1 valid. The head
// stays even if it alone exceeds the byte bound.
std::size_t EventQueue::KeepWithinBound() {
  if (lines_.size() <= kMostEvents && bytes_ <= kMostBytes) return 0;
  auto end = lines_.begin() + 1;
  std::size_t count = lines_.size();
  while (end != lines_.end() &&
         (count > kMostEvents - kMostEvents / 10 || bytes_ > kMostBytes - kMostBytes / 10)) {
    bytes_ -= end->size() + 1;
    ++end;
    --count;
  }
  const auto dropped = static_cast<std::size_t>(end - lines_.begin() - 1);
  lines_.erase(lines_.begin() + 1, end);
  rewrite_ = true;
  return dropped;
}

void EventQueue::LogDropped(std::size_t dropped) const {
  if (dropped == 0) return;
  logger_.Warn(
      "Dropped {0} of the oldest events waiting, to keep the buffer within {1} events and "
      "{2} bytes.",
      dropped, kMostEvents, kMostBytes);
}

// Can change the queue: a line such as "{x}" passes IsIntact but does not parse, and is removed
// here until a head decodes or the queue is empty.
const Event* EventQueue::Head() {
  while (!head_ && !Empty()) {
    head_ = Decode(lines_.front());
    if (!head_) RemoveHead();
  }
  return head_ ? &*head_ : nullptr;
}

void EventQueue::RemoveHead() {
  if (Empty()) return;
  bytes_ -= lines_.front().size() + 1;
  lines_.pop_front();
  head_.reset();
  rewrite_ = true;
}

void EventQueue::MarkHeadOffline() {
  if (!Head()) return;
  const Event before = *head_;
  EventUtils::AddOnlineStatusToPayload(*head_, KAConfig::kClientOffline);
  // A head that is already marked, or has no payload, stays as it is and costs no replacement of
  // the file.
  if (*head_ == before) return;
  std::string line = cipher_.Encrypt(head_->ToJson());
  // The difference is unsigned and wraps when the new line is shorter, but the sum still comes out
  // right: 100 + (40 - 48) gives 92.
  bytes_ += line.size() - lines_.front().size();
  lines_.front() = std::move(line);
  rewrite_ = true;
}

bool EventQueue::RemoveIf(const std::function<bool(const Event&)>& unwanted) {
  const bool removed = std::erase_if(lines_, [&](const std::string& line) {
    const std::optional<Event> event = Decode(line);
    // A line that cannot be decoded is removed too, whatever the predicate would say.
    if (event && !unwanted(*event)) return false;
    bytes_ -= line.size() + 1;
    return true;
  });
  // The decoded head may belong to a line that has just gone, so Head must decode afresh.
  head_.reset();
  rewrite_ |= removed;
  return removed;
}

bool EventQueue::Save() {
  if (Apply(TakeFileChange())) return true;
  RequireRewrite();
  return false;
}

// Moves the marks on before anything is written. With 5 lines of which 3 are in the file, the
// change holds the last 2 and the count becomes 5. If the write then fails, only RequireRewrite
// gets those 2 into a later change.
EventQueue::FileChange EventQueue::TakeFileChange() {
  if (left_alone_) return {};
  FileChange change{.replace = std::exchange(rewrite_, false)};
  for (std::size_t i = change.replace ? 0 : lines_in_file_; i < lines_.size(); ++i) {
    change.text.append(lines_[i]).push_back('\n');
  }
  lines_in_file_ = lines_.size();
  return change;
}

bool EventQueue::Apply(const FileChange& change) const {
  std::error_code error;
  // A replacement with empty text still has to be written, since it empties the file after the
  // last event has gone. An empty append writes nothing and counts as success.
  if (change.replace) {
    error = support::WriteFileAtomically(file_, change.text);
  } else if (!change.text.empty()) {
    error = support::AppendToFile(file_, change.text, support::Durability::Synced);
  }
  if (change.replace || !change.text.empty()) support::SaveOutcomes::Report(file_, error);
  if (error) logger_.Error("Failed to write buffer {0}: {1}", file_.string(), error.message());
  return !error;
}

}  // namespace duovex::analytics
