#pragma once

#include <cstdint>

namespace duovex::framework {
class DictionaryFile;
}

namespace duovex::analytics {

// A numbered stretch of play, kept in the SDK's store across restarts. Times are Unix seconds.
class Session {
 public:
  static constexpr std::int64_t kIsNewSessionAfterSecs = 300;
  static constexpr char kSessionIndexKey[] = "lastSessionIndex";
  static constexpr char kSessionStartKey[] = "lastSessionStartTime";
  static constexpr char kLastSessionEndTime[] = "lastSessionEndTime";

  // Continues the last session if it ended only just now, and otherwise opens the next.
  Session(framework::DictionaryFile& store, std::int64_t now);

  std::int64_t GetIndex() const { return session_index_; }
  // Counts paused time too.
  std::int64_t GetSessionTime(std::int64_t now) const { return now - session_start_; }

  // True as well when the clock has been set back.
  bool IsAdjacentSession(std::int64_t now) const;
  void EndSession(std::int64_t now);

 private:
  framework::DictionaryFile& persistence_;
  std::int64_t session_index_;
  std::int64_t session_start_;
};

}  // namespace duovex::analytics
