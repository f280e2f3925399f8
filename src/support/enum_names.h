#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares `enum class Name : int` at namespace scope, with names that can be printed and parsed:
//   DUOVEX_ENUM(ConsentStatus, NoResponse = 0, Accept, Deny);
// Explicit values must be decimal numbers.
#define DUOVEX_ENUM(Name, ...)                                              \
  enum class Name : int { __VA_ARGS__ };                                    \
  constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace duovex::support {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

namespace detail {

struct EnumMember {
  std::string_view name;
  int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
  return members;
}

}  // namespace detail

// The member's name, or the number itself when it names no member.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& member : detail::EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& member : detail::EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

// The member with this number, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
  for (const auto& member : detail::EnumMembers<E>()) {
    if (member.value == number) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

// All members, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : detail::EnumMembers<E>())
    values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace duovex::support
