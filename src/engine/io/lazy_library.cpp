#include "engine/io/lazy_library.h"

#include <dlfcn.h>

#include "engine/core/console.h"

namespace duovex::engine {

LazyLibrary::LazyLibrary(std::initializer_list<std::string_view> names) {
  std::string tried;
  std::string first_error;
  for (const std::string_view name : names) {
    name_ = name;
    handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) break;
    tried += (tried.empty() ? "" : " or ") + name_;
    if (first_error.empty()) first_error = dlerror();
  }
  complete_ = handle_ != nullptr;
  if (!handle_) Console::LogWarning("The library " + tried + " cannot be opened: " + first_error);
}

void* LazyLibrary::FindSymbol(const char* symbol) {
  void* found = handle_ ? dlsym(handle_, symbol) : nullptr;
  if (!found && complete_) Refuse(std::string("it lacks the function ") + symbol);
  return found;
}

void LazyLibrary::Refuse(std::string_view reason) {
  complete_ = false;
  Console::LogWarning("The library " + name_ + " is not used: " + std::string(reason) + ".");
}

}  // namespace duovex::engine
