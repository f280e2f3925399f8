#pragma once

#include <dlfcn.h>

namespace duovex::test {

// The definition of `name` that a function defined in a test program stands in front of, so that
// the stand-in can record a call and pass it on.
template <class Function>
Function* NextSymbol(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace duovex::test
