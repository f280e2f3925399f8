#pragma once

#include <cstdint>

namespace duovex::framework {
class DictionaryFile;
}

namespace duovex::services {

// Tells whether this start of the app continues the last session or begins a new one. The store
// must be registered before one is made.
class SessionCounter {
 public:
  static constexpr std::int64_t kIsNewSessionAfterXSecs = 1800;

  SessionCounter();
  // Takes the stored session number from this file rather than from the store.
  explicit SessionCounter(const framework::DictionaryFile& persist);

  // The stored number, plus one for a new session. It is never written back.
  std::int64_t SessionNumber() const { return session_number_; }

  // Whether the last session ended less than half an hour ago, or in the future.
  bool IsAdjacentSession() const;

  void EndSession();
  void Kill() { EndSession(); }

 private:
  explicit SessionCounter(std::int64_t stored_number);

  std::int64_t session_number_;
};

}  // namespace duovex::services
