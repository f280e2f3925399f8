// What hostile JSON costs: an object with very many members, and nesting far too deep.

#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "base/json/json.h"
#include "base/json/json_fragment.h"
#include "base/json/json_reader.h"

namespace duovex::base::json {
namespace {

constexpr int kMembers = 100'000;
constexpr int kDepth = 10'000;

std::string WideObject() {
  std::string json = "{";
  for (int i = 0; i < kMembers; ++i) json += "\"member" + std::to_string(i) + "\":" + "1,";
  json.back() = '}';
  return json;
}

void ParseWideObject(benchmark::State& state) {
  const std::string json = WideObject();
  for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize(json));
}
BENCHMARK(ParseWideObject)->Unit(benchmark::kMillisecond);

void ReadWideObject(benchmark::State& state) {
  const std::string json = WideObject();
  for (auto _ : state) benchmark::DoNotOptimize(JsonReader(json).ReadDictionary());
}
BENCHMARK(ReadWideObject)->Unit(benchmark::kMillisecond);

// Into a pretty-printing fragment, where each level indents every line below it.
void SpliceDeepNesting(benchmark::State& state) {
  const std::string json = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::size_t written = 0;
  for (auto _ : state) {
    try {
      written = JsonFragment(json, true).ToString().size();
    } catch (const std::invalid_argument&) {
      written = 0;
    }
  }
  state.counters["bytes_written"] = static_cast<double>(written);
}
BENCHMARK(SpliceDeepNesting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duovex::base::json
