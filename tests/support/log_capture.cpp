#include "tests/support/log_capture.h"

#include <algorithm>
#include <cstdlib>

#include "support/text.h"

namespace duovex::test {

using engine::LogType;

LogCapture::LogCapture() {
  engine::Console::SetEcho(std::getenv("DUOVEX_TEST_LOG") != nullptr);
  subscription_ = engine::Console::Listen([this](LogType type, const std::string& message) {
    const std::lock_guard lock(mutex_);
    entries_.push_back({type, message});
  });
}

std::vector<std::string> LogCapture::Lines() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) lines.push_back(entry.message);
  return lines;
}

std::vector<std::string> LogCapture::Lines(LogType type) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const Entry& entry : entries_) {
    if (entry.type == type) lines.push_back(entry.message);
  }
  return lines;
}

std::vector<std::string> LogCapture::Problems() const {
  auto lines = Lines(LogType::Error);
  std::ranges::copy(Lines(LogType::Exception), std::back_inserter(lines));
  return lines;
}

int LogCapture::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      Lines(), [part](const auto& line) { return support::Contains(line, part); }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
  entries_.shrink_to_fit();
}

}  // namespace duovex::test
