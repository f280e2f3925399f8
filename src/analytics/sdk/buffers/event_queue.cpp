#include "analytics/sdk/buffers/event_queue.h"

#include <utility>

#include "analytics/sdk/ka_config.h"
#include "engine/io/data_file.h"
#include "framework/json/json.h"
#include "support/files.h"
#include "support/text.h"

namespace duovex::analytics {
namespace {

constexpr char kLoadFailed[] = "Failed to load from buffer";

}  // namespace

EventQueue::EventQueue(std::filesystem::path file, const CipherKey& key, framework::Logger& logger)
    : file_(std::move(file)), cipher_(key.hex_key, key.iv), logger_(logger) {}

void EventQueue::Load() {
  const engine::DataFile file = engine::ReadDataFile(file_);
  left_alone_ = !file.writable;
  const std::optional<std::string>& content = file.text;
  if (!content) {
    logger_.Error(kLoadFailed, framework::IOException("Could not read " + file_.string()));
    return;
  }

  std::vector<std::string> lines = support::Split(*content, "\n");
  // A kill can cut the last line short, and nothing must be appended to that.
  rewrite_ = !lines.back().empty();
  if (!rewrite_) lines.pop_back();

  for (std::string& line : lines) {
    if (IsIntact(line)) {
      lines_.push_back(std::move(line));
    } else {
      rewrite_ = true;
    }
  }
  lines_in_file_ = lines_.size();
}

// Checks the syntax without building the event, which would take several times as long.
bool EventQueue::IsIntact(const std::string& line) {
  try {
    const std::string json = cipher_.Decrypt(line);
    if (support::Trim(json).starts_with('{') && support::JsonValue::accept(json)) return true;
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

void EventQueue::Append(const Event& event) { lines_.push_back(cipher_.Encrypt(event.ToJson())); }

const Event* EventQueue::Head() {
  while (!head_ && !Empty()) {
    head_ = Decode(lines_.front());
    if (!head_) RemoveHead();
  }
  return head_ ? &*head_ : nullptr;
}

void EventQueue::RemoveHead() {
  if (Empty()) return;
  lines_.pop_front();
  head_.reset();
  rewrite_ = true;
}

void EventQueue::MarkHeadOffline() {
  if (!Head()) return;
  const Event before = *head_;
  EventUtils::AddOnlineStatusToPayload(*head_, KAConfig::kClientOffline);
  if (*head_ == before) return;
  lines_.front() = cipher_.Encrypt(head_->ToJson());
  rewrite_ = true;
}

bool EventQueue::RemoveIf(const std::function<bool(const Event&)>& unwanted) {
  const bool removed = std::erase_if(lines_, [&](const std::string& line) {
    const std::optional<Event> event = Decode(line);
    return !event || unwanted(*event);
  });
  head_.reset();
  rewrite_ |= removed;
  return removed;
}

bool EventQueue::Save() {
  if (Apply(TakeFileChange())) return true;
  RequireRewrite();
  return false;
}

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
  if (change.replace) {
    error = support::WriteFileAtomically(file_, change.text);
  } else if (!change.text.empty()) {
    error = support::AppendToFile(file_, change.text, support::Durability::Synced);
  }
  if (error) logger_.Error("Failed to write buffer {0}: {1}", file_.string(), error.message());
  return !error;
}

}  // namespace duovex::analytics
