#include "analytics/sdk/session.h"

#include "framework/file/dictionary_file.h"

namespace duovex::analytics {

Session::Session(framework::DictionaryFile& store, std::int64_t now)
    : persistence_(store),
      session_index_(store.GetLong(kSessionIndexKey, 0)),
      session_start_(store.GetLong(kSessionStartKey, 0)) {
  if (!IsAdjacentSession(now) || session_start_ < 1) {
    ++session_index_;
    session_start_ = now;
    persistence_.SetLong(kSessionStartKey, session_start_, false);
  }
  persistence_.SetLong(kSessionIndexKey, session_index_);
  // A start or a return to the app waits for no disk; a kill before it is written loses one
  // session's count, and the files still load.
  persistence_.WriteSoon();
}

bool Session::IsAdjacentSession(std::int64_t now) const {
  return now - persistence_.GetLong(kLastSessionEndTime, 0) < kIsNewSessionAfterSecs;
}

void Session::EndSession(std::int64_t now) { persistence_.SetLong(kLastSessionEndTime, now, true); }

}  // namespace duovex::analytics
