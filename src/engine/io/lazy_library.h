#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace duovex::engine {

// A shared library that the program opens when it first needs it rather than when it starts, for
// loading one costs a start a few milliseconds for each library it depends on. It stays open until
// the process ends. It counts only whole: once a function looked up in it is missing, that first
// one is logged by name and the library counts as missing. Any thread may call.
class LazyLibrary {
 public:
  // The first of the names that opens, such as "libcurl.so.4"; none opening is logged once.
  LazyLibrary(std::initializer_list<std::string_view> names);

  // Null when the library or the symbol is missing.
  template <class Function>
  Function* Find(const char* symbol) {
    return reinterpret_cast<Function*>(FindSymbol(symbol));
  }
  // Whether the library opened, every symbol looked up in it was found and nothing refused it.
  bool Complete() const { return complete_; }
  // Counts the library as missing, for a reason that is logged.
  void Refuse(std::string_view reason);

  const std::string& Name() const { return name_; }

 private:
  void* FindSymbol(const char* symbol);

  std::string name_;
  void* handle_ = nullptr;
  bool complete_ = false;
};

// A member `name` that points to the function `prefix##name` of `library`, a LazyLibrary member
// declared before it.
#define DUOVEX_LAZY_FUNCTION(library, prefix, name) \
  decltype(&prefix##name) name = library.Find<decltype(prefix##name)>(#prefix #name)

// The functions of a library, opened on the first call: a struct of a LazyLibrary member `library`
// and the functions found in it. Null unless the library is complete, so that no caller uses part
// of one.
template <class Functions>
const Functions* OpenedLibrary() {
  static const Functions functions;
  return functions.library.Complete() ? &functions : nullptr;
}

}  // namespace duovex::engine
