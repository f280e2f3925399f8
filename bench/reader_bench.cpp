// What the readers of replies and stored files cost, for shapes that punish a careless one: many
// members, long keys that share a prefix, keys that share a hash; and a long array of numbers.

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/json/json.h"
#include "base/json/json_reader.h"
#include "engine/io/preference_file.h"
#include "support/json.h"
#include "support/ordered_map.h"
#include "tests/support/hostile_json.h"
#include "tests/support/temp_folder.h"

namespace duovex::test {
namespace {

enum Shape { kOrdinary, kSharedPrefix, kOneHash };
constexpr int kPrefixedKeyLength = 512;

std::vector<std::string> KeysOf(Shape shape, int count) {
  if (shape == kSharedPrefix) return SharedPrefixKeys(count, kPrefixedKeyLength);
  return shape == kOneHash ? OneHashKeys(count) : OrdinaryKeys(count);
}

// The texts are made once, as the hostile ones take a while.
const std::string& ObjectText(Shape shape, int count) {
  static std::map<std::pair<Shape, int>, std::string> texts;
  auto& text = texts[{shape, count}];
  if (text.empty()) text = ObjectOf(KeysOf(shape, count));
  return text;
}

double HeapMebibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// A reader: the text in, the size of what it read out, or 0 when it refused the text.
using Reader = std::function<std::size_t(const std::string&)>;

std::size_t ReadRecords(const std::string& text) {
  const auto tree = support::ParseJson(text);
  return tree ? tree->size() : 0;
}

std::size_t ParseTree(const std::string& text) {
  const auto tree = base::json::Json::Deserialize(text);
  if (const auto* map = tree.As<base::json::Map>()) return map->size();
  const auto* list = tree.As<base::json::List>();
  return list ? list->size() : 0;
}

std::size_t PullRead(const std::string& text) {
  base::json::JsonReader reader(text);
  if (text.front() == '[') return reader.ReadList()->size();
  return reader.ReadDictionary()->size();
}

// The preferences file as the engine loads it at start. Each text is written once.
std::size_t LoadPreferences(const std::string& text) {
  static const TempFolder folder;
  static const std::string* written = nullptr;
  const auto path = folder.Path() / "preferences.json";
  if (written != &text) std::ofstream(path, std::ios::trunc) << text;
  written = &text;
  benchmark::DoNotOptimize(engine::PreferenceFile(path));
  // The file is set aside when unreadable.
  return std::filesystem::exists(path) ? 1 : 0;
}

void ReadObject(benchmark::State& state, const Reader& read, Shape shape) {
  const std::string& text = ObjectText(shape, static_cast<int>(state.range(0)));
  std::size_t read_size = 0;
  for (auto _ : state) read_size = read(text);
  state.counters["text_MiB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["accepted"] = read_size > 0;
}

void ReadNumbers(benchmark::State& state, const Reader& read) {
  std::string text = "[";
  for (int i = 0; i < 1'000'000; ++i) text += std::to_string(i % 1000) + ",";
  text.back() = ']';
  for (auto _ : state) benchmark::DoNotOptimize(read(text));
}

// The heap that the tree of a million numbers takes while it is held.
template <class Parse>
void NumbersHeap(benchmark::State& state, Parse parse) {
  std::string text = "[";
  for (int i = 0; i < 1'000'000; ++i) text += std::to_string(i % 1000) + ",";
  text.back() = ']';
  for (auto _ : state) {
    const double before = HeapMebibytes();
    const auto tree = parse(text);
    state.counters["tree_MiB"] = HeapMebibytes() - before;
    benchmark::DoNotOptimize(tree);
  }
}

void RegisterReaders() {
  const std::pair<const char*, Reader> readers[] = {{"Records", ReadRecords},
                                                    {"BaseTree", ParseTree},
                                                    {"BasePull", PullRead},
                                                    {"PreferenceFile", LoadPreferences}};
  const std::pair<const char*, Shape> shapes[] = {
      {"Ordinary", kOrdinary}, {"SharedPrefix", kSharedPrefix}, {"OneHash", kOneHash}};
  for (const auto& [reader_name, reader] : readers) {
    for (const auto& [shape_name, shape] : shapes) {
      benchmark::RegisterBenchmark(
          (std::string("Object/") + reader_name + "/" + shape_name).c_str(),
          [reader, shape](benchmark::State& state) { ReadObject(state, reader, shape); })
          ->Arg(1'000)
          ->Arg(10'000)
          ->Arg(100'000)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
    }
    if (std::string(reader_name) != "PreferenceFile") {
      benchmark::RegisterBenchmark(
          (std::string("MillionNumbers/") + reader_name).c_str(),
          [reader](benchmark::State& state) { ReadNumbers(state, reader); })
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const bool kRegistered = (RegisterReaders(), true);

void MillionNumbersHeapRecords(benchmark::State& state) {
  NumbersHeap(state, [](const std::string& text) { return support::ParseJson(text); });
}
BENCHMARK(MillionNumbersHeapRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

void MillionNumbersHeapBaseTree(benchmark::State& state) {
  NumbersHeap(state, [](const std::string& text) { return base::json::Json::Deserialize(text); });
}
BENCHMARK(MillionNumbersHeapBaseTree)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every second key, one by one, out of a map of twice as many.
void OrderedMapRemoveHalf(benchmark::State& state) {
  const auto keys = OrdinaryKeys(20'000);
  for (auto _ : state) {
    state.PauseTiming();
    support::OrderedMap<std::string, int> map;
    for (const auto& key : keys) map.Set(key, 1);
    state.ResumeTiming();
    for (std::size_t i = 0; i < keys.size(); i += 2) map.Remove(keys[i]);
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(OrderedMapRemoveHalf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace duovex::test
