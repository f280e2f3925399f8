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
  persistence_.SetLong(kSessionIndexKey, session_index_, true);
}

bool Session::IsAdjacentSession(std::int64_t now) const {
  return now - persistence_.GetLong(kLastSessionEndTime, 0) < kIsNewSessionAfterSecs;
}

void Session::EndSession(std::int64_t now) { persistence_.SetLong(kLastSessionEndTime, now, true); }

}  // namespace duovex::analytics
