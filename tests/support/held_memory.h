#pragma once

#include <cstddef>
#include <functional>

namespace duovex::test {

// The most memory held at once by what `work` allocates, on any thread; negative where it cannot
// be counted (a build without the sanitizers' allocation hooks).
std::ptrdiff_t MostHeldWhile(const std::function<void()>& work);

// The same for what this thread allocates and frees, which leaves out the threads of a server that
// answers it.
std::ptrdiff_t MostHeldHereWhile(const std::function<void()>& work);

// What the process holds allocated now, on all threads; negative where it cannot be counted.
std::ptrdiff_t HeldNow();

}  // namespace duovex::test
