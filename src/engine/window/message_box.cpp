#include "engine/window/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/window/box_signals.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

constexpr std::string_view kElided = "...";

std::vector<std::string> EscapedLines(std::string_view message) {
  std::vector<std::string> lines;
  for (const std::string& line : support::Split(message, "\n"))
    lines.push_back(support::EscapedLine(line));
  return lines;
}

// The start of the character at `at` or the nearest before it.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

// The line with each run longer than `longest` bytes between spaces cut to that length in its
// middle.
std::string Elided(std::string_view line, std::size_t longest) {
  std::vector<std::string> words = support::Split(line, " ");
  for (std::string& word : words) {
    if (word.size() <= longest) continue;
    const std::size_t kept = longest - kElided.size();
    const std::size_t head = CharacterStart(word, kept / 2);
    const std::size_t tail = CharacterStart(word, word.size() - (kept - kept / 2));
    word = word.substr(0, head) + std::string(kElided) + word.substr(tail);
  }
  return support::Join(words, " ");
}

void AppendBroken(std::string_view line, std::vector<std::string>& lines) {
  while (line.size() > kWidestBoxLine) {
    const std::size_t space = line.rfind(' ', kWidestBoxLine);
    if (space != line.npos && space > 0) {
      lines.emplace_back(line.substr(0, space));
      line.remove_prefix(space + 1);
      continue;
    }
    const std::size_t slash = line.rfind('/', kWidestBoxLine - 1);
    std::size_t end = slash != line.npos && slash >= kWidestBoxLine / 2
                          ? slash + 1
                          : CharacterStart(line, kWidestBoxLine);
    if (end == 0) end = kWidestBoxLine;  // No character starts in the line: it is not UTF-8.
    lines.emplace_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  lines.emplace_back(line);
}

std::size_t LongestWord(const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& line : lines) {
    for (const std::string& word : support::Split(line, " "))
      longest = std::max(longest, word.size());
  }
  return longest;
}

}  // namespace

std::string BoxText(std::string_view message) {
  const std::vector<std::string> escaped = EscapedLines(message);
  std::size_t longest = LongestWord(escaped);
  while (true) {
    std::vector<std::string> lines;
    for (const std::string& line : escaped) AppendBroken(Elided(line, longest), lines);
    if (lines.size() <= kMostBoxLines || longest <= kWidestBoxLine)
      return support::Join(lines, "\n");
    longest = std::max(longest - kWidestBoxLine, kWidestBoxLine);
  }
}

void ShowMessageBox(const char* title, const std::string& message, const ShowBox& show_box) {
  const BoxSignals signals;
  if (show_box) return show_box(support::Join(EscapedLines(message), "\n"));
  // Centred on the screen: without a window manager, SDL puts a box with a parent beside it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, BoxText(message).c_str(), nullptr);
}

}  // namespace duovex::engine
