/*
 * Queues events, mirrors the queue to a file and posts them one at a time, head first. Send stamps
 * an event and hands it to the writer before trying to post it. Success removes the head and posts
 * the next, while failure leaves it in place. The constructor loads the stored queue and starts
 * the same chain.
 */
#include "analytics/sdk/buffers/buffer_sync.h"

#include "analytics/sdk/http_adapter.h"
#include "analytics/sdk/ka_config.h"

namespace duovex::analytics {

BufferSync::BufferSync(const BufferSetup& setup)
    : logger_(framework::Logger::Factory::Create("KelvraGames.Analytics.BufferSync")),
      config_(setup.config),
      http_adapter_(setup.http_adapter),
      queue_(setup.file, setup.key, logger_),
      writer_(setup.file, std::nullopt),
      is_sdk_online_(KAConfig::kClientOnline) {
  logger_.Info("Buffer created");
  queue_.Load();
  SendFirstInQueue();
}

void BufferSync::Send(Event event) {
  EventUtils::AddEventCreateClientTimestampToPayload(event);
  EventUtils::AddOnlineStatusToPayload(event, is_sdk_online_);
  queue_.Append(event);
  Save();
  SendFirstInQueue();
}

void BufferSync::Persist() {
  queue_.RequireRewrite();
  Save();
}

bool BufferSync::SaveNow() {
  Save();
  writer_.Wait();
  return TakeResults();
}

// A failure is logged at the next save.
std::shared_future<std::error_code> BufferSync::SaveSoon() {
  Save();
  return writer_.Written();
}

void BufferSync::Save() {
  // Earlier results come first, because a failed write asks for a full rewrite, and that has to be
  // known before the change is taken.
  TakeResults();
  EventQueue::FileChange change = queue_.TakeFileChange();
  if (change.replace) {
    writer_.Write([text = std::move(change.text)]() mutable { return std::move(text); });
  } else if (!change.text.empty()) {
    writer_.Append(std::move(change.text));
  }
}

// A file that failed stays failed until it is replaced, so the latest outcome says it all.
bool BufferSync::TakeResults() {
  const std::vector<std::error_code> results = writer_.TakeResults();
  for (const std::error_code& error : results) {
    if (error) logger_.Error("Failed to write buffer: {0}", error.message());
  }
  if (results.empty() || !results.back()) return true;
  queue_.RequireRewrite();
  return false;
}

void BufferSync::SendFirstInQueue() {
  const Event* head = is_in_progress_ ? nullptr : queue_.Head();
  if (!head) return;
  // Raised before the call: if a callback ran inside SendEvent, raising it afterwards would block
  // the queue for good.
  is_in_progress_ = true;
  http_adapter_.SendEvent(config_, *head, lifetime_.Guard([this] { OnSuccess(); }),
                          lifetime_.Guard([this] { OnFailure(); }));
}

void BufferSync::OnSuccess() {
  is_sdk_online_ = KAConfig::kClientOnline;
  queue_.RemoveHead();
  // Must be cleared before SendFirstInQueue, which would otherwise return at once and stop the
  // chain.
  is_in_progress_ = false;
  Save();
  SendFirstInQueue();
}

// No retry is scheduled: the next event, or the next start, posts the head again.
void BufferSync::OnFailure() {
  is_sdk_online_ = KAConfig::kClientOffline;
  queue_.MarkHeadOffline();
  is_in_progress_ = false;
}

}  // namespace duovex::analytics
