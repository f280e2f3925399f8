#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "framework/services/iservice.h"

namespace duovex::framework {

// The type under which a service is registered. A default-made key names no type.
class ServiceKey {
 public:
  ServiceKey() = default;

  template <std::derived_from<IService> T>
  static ServiceKey Of() {
    ServiceKey key;
    key.type_ = &typeid(T);
    key.name_ = T::kTypeName;
    key.accepts_ = [](IService& service) { return dynamic_cast<T*>(&service) != nullptr; };
    return key;
  }

  // Empty for the key that names no type.
  std::string_view Name() const { return name_; }
  bool Accepts(IService& service) const { return accepts_ && accepts_(service); }

  bool operator==(const ServiceKey& other) const { return *type_ == *other.type_; }

 private:
  const std::type_info* type_ = &typeid(void);
  std::string_view name_;
  bool (*accepts_)(IService&) = nullptr;
};

}  // namespace duovex::framework
