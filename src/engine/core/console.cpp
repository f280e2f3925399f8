#include "engine/core/console.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/text/rich_text.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

struct ConsoleState {
  std::recursive_mutex mutex;
  std::vector<std::weak_ptr<const Console::Listener>> listeners;
  bool echo = true;
  bool notifying = false;
};

ConsoleState& TheConsole() {
  static ConsoleState state;
  return state;
}

// Removes the colour tags, or turns them into the terminal's escapes.
std::string ConvertColorTags(std::string_view message, bool terminal) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::string line;
  while (!message.empty()) {
    const auto end = message.starts_with(kOpen) ? message.find('>') : message.npos;
    if (end != message.npos) {
      const auto color = ParseTagColor(message.substr(kOpen.size(), end - kOpen.size()));
      if (terminal && color && *color != kWhite && *color != kBlack) {
        const auto rgb = color->ToRgb();
        line += fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
      }
      message.remove_prefix(end + 1);
    } else if (message.starts_with(kClose)) {
      if (terminal) line += "\x1b[0m";
      message.remove_prefix(kClose.size());
    } else {
      line += message.front() == '\x1b' ? '?' : message.front();
      message.remove_prefix(1);
    }
  }
  return line;
}

void Echo(LogType type, std::string_view message) {
  std::FILE* stream = type == LogType::Log ? stdout : stderr;
  std::string line = type == LogType::Log ? "" : support::EnumName(type) + ": ";
  line += ConvertColorTags(message, isatty(fileno(stream))) + "\n";
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Console::Write(LogType type, std::string_view message) {
  const std::string text = support::LogLine(message);
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  if (console.echo) Echo(type, text);
  if (console.notifying) return;

  console.notifying = true;
  for (const auto& entry : std::vector(console.listeners)) {
    if (const auto listener = entry.lock()) RunGuarded([&] { (*listener)(type, text); });
  }
  console.notifying = false;
}

void Console::WriteLines(LogType type, std::string_view text) {
  const std::lock_guard lock(TheConsole().mutex);
  for (const std::string& line : support::Split(text, "\n")) Write(type, line);
}

Console::Subscription Console::Listen(Listener listener) {
  auto subscription = std::make_shared<const Listener>(std::move(listener));
  const std::lock_guard lock(TheConsole().mutex);
  std::erase_if(TheConsole().listeners, [](const auto& entry) { return entry.expired(); });
  TheConsole().listeners.push_back(subscription);
  return subscription;
}

void Console::SetEcho(bool echo) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().echo = echo;
}

}  // namespace duovex::engine
