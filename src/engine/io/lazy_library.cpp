#include "engine/io/lazy_library.h"

#include <dlfcn.h>

#include "engine/core/console.h"

namespace duovex::engine {

LazyLibrary::LazyLibrary(std::string name)
    : name_(std::move(name)),
      handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)),
      complete_(handle_ != nullptr) {
  if (!handle_) Console::LogWarning("The library " + name_ + " cannot be opened: " + dlerror());
}

void* LazyLibrary::FindSymbol(const char* symbol) {
  void* found = handle_ ? dlsym(handle_, symbol) : nullptr;
  complete_ &= found != nullptr;
  return found;
}

}  // namespace duovex::engine
