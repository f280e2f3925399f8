/*
 * Writes log lines to the terminal and passes them to listeners, under one process-wide lock.
 * Write puts the message through support::LogLine, echoes it if echo is on, then calls the
 * listeners in turn on the logging thread. Listeners are held weakly, so dropping a subscription
 * is enough to end it.
 */
#include "engine/core/console.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/color.h"
#include "engine/text/rich_text.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

struct ConsoleState {
  // Recursive because a listener may log, and WriteLines calls Write, while the thread already
  // holds it.
  std::recursive_mutex mutex;
  std::vector<std::weak_ptr<const Console::Listener>> listeners;
  bool echo = true;
  bool notifying = false;
};

ConsoleState& TheConsole() {
  static ConsoleState state;
  return state;
}

// The escape that shows a line in a colour of the game's choosing on a terminal; empty for the
// terminal's own colours, and for white and black, which one of its backgrounds would hide.
std::string ColorEscape(std::string_view color) {
  const auto parsed = ParseTagColor(color);
  if (!parsed || *parsed == kWhite || *parsed == kBlack) return "";
  const auto rgb = parsed->ToRgb();
  return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

void Echo(LogType type, std::string_view text, std::string_view color) {
  std::FILE* stream = type == LogType::Log ? stdout : stderr;
  std::string line = type == LogType::Log ? "" : support::EnumName(type) + ": ";
  // Redirected output gets no escapes.
  const std::string escape = isatty(fileno(stream)) ? ColorEscape(color) : "";
  line += escape;
  line += text;
  if (!escape.empty()) line += "\x1b[0m";
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Console::Write(LogType type, std::string_view message, std::string_view color) {
  const std::string text = support::LogLine(message);
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  if (console.echo) Echo(type, text, color);
  // A line logged by a listener, or the log of its exception, gets here: its echo is done, and
  // passing it on would recurse.
  if (console.notifying) return;

  console.notifying = true;
  // Iterates a copy, since a listener may call Listen and so change the vector.
  for (const auto& entry : std::vector(console.listeners)) {
    if (const auto listener = entry.lock()) RunGuarded([&] { (*listener)(type, text); });
  }
  console.notifying = false;
}

void Console::WriteLines(LogType type, std::string_view text) {
  // Held across the loop so that no other thread's line falls between these.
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
