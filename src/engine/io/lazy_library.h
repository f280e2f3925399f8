#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace duovex::engine {

// A shared library that the program opens when it first needs it rather than when it starts, for
// loading one costs a start a few milliseconds for each library it depends on. It stays open until
// the process ends. It counts only whole: once a function looked up in it is missing, that first
// one is logged by name and the library counts as missing. Any thread may call.
class LazyLibrary {
 public:
  // The first of the names that opens, such as "libcurl.so.4"; none opening is logged once. While
  // a StartingAt lives on this thread, the names before its index are passed over.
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
  // Where the names after the one that opened begin; past the last when none did.
  std::size_t NextName() const { return next_name_; }
  std::size_t NameCount() const { return name_count_; }

  class StartingAt {
   public:
    explicit StartingAt(std::size_t first);
    ~StartingAt();
    StartingAt(const StartingAt&) = delete;
    StartingAt& operator=(const StartingAt&) = delete;
  };

 private:
  void* FindSymbol(const char* symbol);

  std::string name_;
  void* handle_ = nullptr;
  bool complete_ = false;
  std::size_t next_name_ = 0;
  std::size_t name_count_ = 0;
};

// A member `name` that points to the function `prefix##name` of `library`, a LazyLibrary member
// declared before it.
#define DUOVEX_LAZY_FUNCTION(library, prefix, name) \
  decltype(&prefix##name) name = library.Find<decltype(prefix##name)>(#prefix #name)

// The functions of a library, made of a LazyLibrary member `library` and the functions found in
// it: the first of its names that is whole, that is that opens, has every function and is not
// refused by the constructor. Null when none is. The caller owns each one it makes.
template <class Functions>
std::unique_ptr<const Functions> OpenWholeLibrary() {
  for (std::size_t first = 0;;) {
    const LazyLibrary::StartingAt start(first);
    auto functions = std::make_unique<const Functions>();
    if (functions->library.Complete()) return functions;
    first = functions->library.NextName();
    if (first >= functions->library.NameCount()) return nullptr;
  }
}

// The library's functions, opened on the first call and kept; null unless one of its names is
// whole, so that no caller uses part of one.
template <class Functions>
const Functions* OpenedLibrary() {
  static const std::unique_ptr<const Functions> functions = OpenWholeLibrary<Functions>();
  return functions.get();
}

}  // namespace duovex::engine
