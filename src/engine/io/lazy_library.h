#pragma once

#include <string>

namespace duovex::engine {

// A shared library that the program opens when it first needs it rather than when it starts, for
// loading one costs a start a few milliseconds for each library it depends on. It stays open until
// the process ends. Any thread may call.
class LazyLibrary {
 public:
  // A name such as "libcurl.so.4"; a missing library is logged once.
  explicit LazyLibrary(std::string name);

  // Null when the library or the symbol is missing.
  template <class Function>
  Function* Find(const char* symbol) {
    return reinterpret_cast<Function*>(FindSymbol(symbol));
  }
  // Whether the library and every symbol looked up in it were found.
  bool Complete() const { return complete_; }

 private:
  void* FindSymbol(const char* symbol);

  std::string name_;
  void* handle_;
  bool complete_;
};

// A member `name` that points to the function `prefix##name` of `library`, a LazyLibrary member
// declared before it.
#define DUOVEX_LAZY_FUNCTION(library, prefix, name) \
  decltype(&prefix##name) name = library.Find<decltype(prefix##name)>(#prefix #name)

}  // namespace duovex::engine
