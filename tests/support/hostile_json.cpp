#include "tests/support/hostile_json.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace duovex::test {
namespace {

// libstdc++ hashes text in 8-byte blocks, each mixed by an invertible step into the state, so a
// second block can be chosen to bring any first one to a common state.
constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995;

std::uint64_t InverseOf(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // Newton's iteration doubles the correct bits each step.
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

std::uint64_t ShiftMix(std::uint64_t v) { return v ^ (v >> 47); }
std::uint64_t MixBlock(std::uint64_t block) { return ShiftMix(block * kMul) * kMul; }
std::uint64_t UnmixBlock(std::uint64_t mixed) {
  const std::uint64_t inverse = InverseOf(kMul);
  return ShiftMix(mixed * inverse) * inverse;
}

std::uint64_t Load(const std::string& text, std::size_t at) {
  std::uint64_t block;
  std::memcpy(&block, text.data() + at, 8);
  return block;
}

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool Ascii(std::uint64_t block) { return (block & 0x8080808080808080) == 0; }

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += {'\\', c};
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += "\\u00";
      quoted += "0123456789abcdef"[c >> 4];
      quoted += "0123456789abcdef"[c & 15];
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// Each key quoted, between the first and last marks and followed by those between.
std::string ListOf(const std::vector<std::string>& keys, std::string_view marks) {
  std::string json(1, marks.front());
  for (const auto& key : keys) json += Quoted(key) + std::string(marks.substr(1, 3));
  if (keys.empty()) json += ' ';
  json.back() = marks.back();
  return json;
}

}  // namespace

std::vector<std::string> OneHashKeys(int count, bool ascii) {
  constexpr std::uint64_t kSeed = 0xc70f6907;
  const std::uint64_t start = kSeed ^ (16 * kMul);
  const std::uint64_t target = 0x5bd1e9955bd1e995;  // Any common state after both blocks.
  std::vector<std::string> keys;
  std::string key(16, ' ');
  for (std::uint64_t attempt = 0; std::ssize(keys) < count; ++attempt) {
    // The first block spells the attempt's number in letters, so that every key is new.
    std::uint64_t rest = attempt;
    for (int i = 0; i < 8; ++i, rest /= 52) key[i] = kLetters[rest % 52];
    const std::uint64_t after_first = (start ^ MixBlock(Load(key, 0))) * kMul;
    const std::uint64_t second = UnmixBlock((target * InverseOf(kMul)) ^ after_first);
    if (ascii && !Ascii(second)) continue;
    std::memcpy(key.data() + 8, &second, 8);
    keys.push_back(key);
  }
  const std::size_t hash = std::hash<std::string_view>()(keys.front());
  for (const auto& one : keys) {
    if (std::hash<std::string_view>()(one) != hash) throw std::logic_error("The keys differ.");
  }
  return keys;
}

std::vector<std::string> SharedPrefixKeys(int count, int length) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    const std::string tail = std::to_string(i);
    keys.push_back(std::string(length - tail.size(), 'p') + tail);
  }
  return keys;
}

std::vector<std::string> OrdinaryKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("member" + std::to_string(i));
  return keys;
}

std::string ObjectOf(const std::vector<std::string>& keys) { return ListOf(keys, "{:1,}"); }
std::string ArrayOf(const std::vector<std::string>& keys) { return ListOf(keys, "[,1,]"); }

double CostRatio(const std::function<void()>& task, const std::function<void()>& yardstick) {
  const auto seconds = [](const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double best_task = 1e9;
  double best_yardstick = 1e9;
  for (int round = 0; round < 3; ++round) {
    best_task = std::min(best_task, seconds(task));
    best_yardstick = std::min(best_yardstick, seconds(yardstick));
  }
  return best_task / best_yardstick;
}

}  // namespace duovex::test
