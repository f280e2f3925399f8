#pragma once

#include <cstddef>
#include <thread>

namespace duovex::engine {

// Has the kernel map the memory pages of [begin, begin + bytes) for writing, on a thread of its
// own, so that whoever first writes them does not wait for each page in turn. It changes no byte
// and only fills in page tables, so the memory may be freed or replaced meanwhile without harm. The
// thread ends once the pages are mapped, or at once where the kernel cannot do it.
std::jthread MapPagesAhead(const void* begin, std::size_t bytes);

}  // namespace duovex::engine
