#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/ad_sdk/inative_ad_sdk.h"

namespace duovex::platform::ad_sdk {

using Text = std::optional<std::string>;

// Functions by name, called with bridge values. Like a Java bridge it insists on the signature: an
// unknown name or an argument that does not fit throws std::invalid_argument.
//
// A parameter is a bool, an integer, a std::string, a Text (which may be null), or a reference or a
// shared_ptr (which may be null) to a NativeObject.
class MethodTable {
 public:
  template <class Function>
  void Add(std::string_view name, Function function) {
    methods_.emplace(name, Bind(std::function(std::move(function))));
  }

  NativeValue Call(std::string_view name, const NativeArguments& args) const {
    const auto method = methods_.find(name);
    if (method == methods_.end())
      throw std::invalid_argument("No such method: " + std::string(name));
    return method->second(args);
  }

 private:
  using Method = std::function<NativeValue(const NativeArguments&)>;

  static void Require(bool fits) {
    if (!fits) throw std::invalid_argument("The arguments do not fit the native method.");
  }

  template <class T>
  static decltype(auto) Read(const NativeValue& value) {
    [[maybe_unused]] const bool is_null = std::holds_alternative<std::monostate>(value);
    if constexpr (std::is_base_of_v<NativeObject, T>) {
      const auto object = Read<std::shared_ptr<T>>(value);
      Require(object != nullptr);
      return *object;
    } else if constexpr (requires { typename T::element_type; }) {
      const auto* held = std::get_if<NativeObjectRef>(&value);
      T object = held ? std::dynamic_pointer_cast<typename T::element_type>(*held) : nullptr;
      Require(object || is_null);
      return object;
    } else if constexpr (std::is_same_v<T, Text>) {
      return is_null ? Text() : Text(Read<std::string>(value));
    } else {
      Require(std::holds_alternative<T>(value));
      return std::get<T>(value);
    }
  }

  template <class Result, class... Params>
  static Method Bind(std::function<Result(Params...)> function) {
    return Bind(std::move(function), std::index_sequence_for<Params...>());
  }

  template <class Result, class... Params, std::size_t... kIndex>
  static Method Bind(std::function<Result(Params...)> function, std::index_sequence<kIndex...>) {
    return [function](const NativeArguments& args) -> NativeValue {
      Require(args.size() == sizeof...(Params));
      if constexpr (std::is_void_v<Result>) {
        function(Read<std::remove_cvref_t<Params>>(args[kIndex])...);
        return {};
      } else if constexpr (std::is_same_v<Result, Text>) {
        const Text text = function(Read<std::remove_cvref_t<Params>>(args[kIndex])...);
        return text ? *text : NativeValue();
      } else {
        return function(Read<std::remove_cvref_t<Params>>(args[kIndex])...);
      }
    };
  }

  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace duovex::platform::ad_sdk
