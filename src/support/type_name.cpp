#include "support/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace duovex::support {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace duovex::support
