#pragma once

#include <functional>
#include <string>
#include <vector>

// Shapes of JSON that cost a careless reader far more than their size.
namespace duovex::test {

// Distinct 16-byte keys that all share one value of the standard library's fixed string hash.
// With `ascii` every byte is below 0x80, so that the keys are valid UTF-8; finding those takes a
// few hundred tries a key.
std::vector<std::string> OneHashKeys(int count, bool ascii = true);

// Keys of `length` bytes that differ only in their last few.
std::vector<std::string> SharedPrefixKeys(int count, int length);

std::vector<std::string> OrdinaryKeys(int count);

// {"key":1,...}, with what a key needs escaped.
std::string ObjectOf(const std::vector<std::string>& keys);
// ["key",1,...]: the same text in an array, a yardstick for the object.
std::string ArrayOf(const std::vector<std::string>& keys);

// How many times longer `task` takes than `yardstick`: the best of a few runs of each, taken in
// turn, so that a busy machine or a sanitizer slows both alike.
double CostRatio(const std::function<void()>& task, const std::function<void()>& yardstick);

}  // namespace duovex::test
