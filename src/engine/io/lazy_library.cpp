/*
 * Opens the first library in a list of names that loads, and looks up functions in it. StartingAt
 * leaves an index in a thread-local variable for the constructor to read, so OpenWholeLibrary can
 * go on to later names although it makes the holding type without arguments.
 */
#include "engine/io/lazy_library.h"

#include <dlfcn.h>

#include "engine/core/console.h"

namespace duovex::engine {
namespace {

thread_local std::size_t first_name = 0;

}  // namespace

LazyLibrary::StartingAt::StartingAt(std::size_t first) { first_name = first; }

LazyLibrary::StartingAt::~StartingAt() { first_name = 0; }

LazyLibrary::LazyLibrary(std::initializer_list<std::string_view> names)
    : next_name_(names.size()), name_count_(names.size()) {
  std::string tried;
  std::string first_error;
  for (std::size_t index = first_name; index < names.size(); ++index) {
    name_ = names.begin()[index];
    // RTLD_NOW resolves the library's functions here, so one that cannot be resolved makes the
    // opening fail and the next name is tried.
    handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
      next_name_ = index + 1;
      break;
    }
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
