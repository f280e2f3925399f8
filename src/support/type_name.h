#pragma once

#include <string>
#include <typeinfo>

namespace duovex::support {

// The type's qualified C++ name, such as "duovex::support::Lifetime".
std::string TypeName(const std::type_info& type);

}  // namespace duovex::support
