#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/ordered_map.h"
#include "tests/support/hostile_json.h"

namespace duovex::support {
namespace {

// A key whose hash or copy throws once a countdown set by the test runs out.
struct FragileKey {
  FragileKey(std::string name) : text(std::move(name)) {}
  FragileKey(const FragileKey& other) : text((Tick(copies_left), other.text)) {}
  FragileKey(FragileKey&&) noexcept = default;
  FragileKey& operator=(const FragileKey&) = default;
  FragileKey& operator=(FragileKey&&) noexcept = default;
  bool operator==(const FragileKey&) const = default;

  static void Tick(int& left) {
    if (left >= 0 && left-- == 0) throw std::runtime_error("on demand");
  }

  std::string text;
  static inline int hashes_left = -1;
  static inline int copies_left = -1;
};

// Text that counts how often it is compared, and whose standard hash is the library's own.
struct CountedText {
  operator std::string_view() const { return text; }
  bool operator==(const CountedText& other) const { return ++comparisons, text == other.text; }

  std::string text;
  static inline int comparisons = 0;
};

}  // namespace
}  // namespace duovex::support

template <>
struct std::hash<duovex::support::FragileKey> {
  std::size_t operator()(const duovex::support::FragileKey& key) const {
    duovex::support::FragileKey::Tick(duovex::support::FragileKey::hashes_left);
    return std::hash<std::string>()(key.text);
  }
};

template <>
struct std::hash<duovex::support::CountedText> {
  std::size_t operator()(const duovex::support::CountedText& key) const {
    return std::hash<std::string_view>()(key.text);
  }
};

namespace duovex::support {
namespace {

using Map = OrderedMap<FragileKey, int>;

Map MapOf(int size) {
  Map map;
  for (int i = 0; i < size; ++i) map.Set(FragileKey(std::to_string(i)), i);
  return map;
}

// Every key is found where it lies, and setting one again adds nothing.
void ExpectWhole(Map& map, const Map& before) {
  ASSERT_EQ(map, before);
  for (const auto& [key, value] : before) {
    ASSERT_NE(map.Find(key), nullptr) << key.text;
    EXPECT_EQ(*map.Find(key), value);
    map.Set(key, value);
  }
  EXPECT_EQ(map, before);
}

TEST(OrderedMap, AChangeThatThrowsLeavesTheMapAsItWas) {
  const std::pair<const char*, std::function<void(Map&)>> changes[] = {
      {"Set new", [](Map& map) { map.Set(FragileKey("new"), 1); }},
      {"Set old", [](Map& map) { map.Set(FragileKey("3"), 9); }},
      {"TryAdd", [](Map& map) { map.TryAdd(FragileKey("new"), 1); }},
      {"operator[]", [](Map& map) { map[FragileKey("new")] = 1; }},
      {"Remove", [](Map& map) { map.Remove(FragileKey("2")); }},
      {"assign", [](Map& map) { map = MapOf(40); }},
  };
  // Below the index, filling it up to the index, and with the index.
  for (const int size : {5, 15, 40}) {
    for (const auto& [name, change] : changes) {
      for (int* counter : {&FragileKey::hashes_left, &FragileKey::copies_left}) {
        // The countdown runs out at each hash or copy of the change in turn, until none is left.
        for (int after = 0;; ++after) {
          Map map = MapOf(size);
          const Map before = map;
          *counter = after;
          bool threw = false;
          try {
            change(map);
          } catch (const std::runtime_error&) {
            threw = true;
          }
          FragileKey::hashes_left = FragileKey::copies_left = -1;
          if (!threw) break;
          SCOPED_TRACE(std::string(name) + " of " + std::to_string(size) + ", throwing after " +
                       std::to_string(after));
          ExpectWhole(map, before);
        }
      }
    }
  }
}

TEST(OrderedMap, KeysThatShareAStandardHashAreNotComparedMoreOften) {
  const auto texts = test::OneHashKeys(5'000, false);
  OrderedMap<CountedText, int> map;
  for (const auto& text : texts) map.Set({text}, 1);
  for (const auto& text : texts) EXPECT_FALSE(map.TryAdd({text}, 2));
  EXPECT_LT(CountedText::comparisons, 2 * std::ssize(texts));
  EXPECT_EQ(map.size(), texts.size());
}

TEST(OrderedMap, RemovalsKeepEveryOtherKeyWhereItIs) {
  OrderedMap<std::string, int> map;
  for (int i = 0; i < 200; ++i) map.Set(std::to_string(i), i);
  for (int i = 0; i < 200; i += 2) EXPECT_TRUE(map.Remove(std::to_string(i)));
  map.Set("new", -1);
  ASSERT_EQ(map.size(), 101u);
  for (int i = 1; i < 200; i += 2) {
    EXPECT_EQ(map.begin()[i / 2].first, std::to_string(i));
    EXPECT_EQ(map.At(std::to_string(i)), i);
    EXPECT_FALSE(map.Contains(std::to_string(i - 1)));
  }
  EXPECT_EQ(map.Keys().back(), "new");
}

}  // namespace
}  // namespace duovex::support
