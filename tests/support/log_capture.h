#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"

namespace duovex::test {

// Records the console while it lives, and keeps it off the terminal unless DUOVEX_TEST_LOG is set.
class LogCapture {
 public:
  LogCapture();

  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(engine::LogType type) const;
  // Errors and exceptions.
  std::vector<std::string> Problems() const;
  int Count(std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  void Clear();

 private:
  struct Entry {
    engine::LogType type;
    std::string message;
  };

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  engine::Console::Subscription subscription_;
};

}  // namespace duovex::test
