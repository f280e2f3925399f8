/*
 * Turns a log argument of nearly any type into text, choosing the form at compile time.
 * Collections and pointer-like values come back to ConvertToString for their contents, so nested
 * ones are printed in full.
 */
#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "base/logger/log_message.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::base::logger {

// How a message's arguments are printed.
class PrintUtil {
 public:
  static constexpr const char* kNullResult = "(null)";
  static constexpr const char* kEmptyDictionary = "[  ]";
  static constexpr const char* kException = "(exceptionThrown)";

  template <class T>
  static std::string ConvertToString(const T& value) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
      return kNullResult;
    } else if constexpr (std::convertible_to<T, std::string_view>) {
      if constexpr (std::is_pointer_v<T>) {
        // Building a string from a null pointer is undefined, so it is caught first.
        if (!value) return kNullResult;
      }
      return std::string(value);
    } else if constexpr (std::ranges::range<T>) {
      return CollectionToString(value);
    } else if constexpr (requires { !value, *value; }) {
      // Covers pointers and optionals: one holding 5 prints "5", an empty one "(null)".
      return value ? ConvertToString(*value) : kNullResult;
    } else if constexpr (std::derived_from<T, std::exception>) {
      return LoggedException(value).ToString();
    } else {
      try {
        return support::ToText(value);
      } catch (...) {
        // A value that fails to print costs only its own text, not the message.
        return kException;
      }
    }
  }

  // "[ { 1 } { 2 } ]" for a sequence, "[ { a=1 }, { b=2 } ]" for a map.
  template <std::ranges::range T>
  static std::string CollectionToString(const T& collection) {
    std::vector<std::string> items;
    if constexpr (requires { typename T::mapped_type; }) {
      for (const auto& [key, value] : collection) {
        items.push_back("{ " + support::ToText(key) + "=" + ConvertToString(value) + " }");
      }
      return items.empty() ? kEmptyDictionary : "[ " + support::Join(items, ", ") + " ]";
    } else {
      // Each item brings its own trailing space, hence the empty separator below; an empty
      // sequence gives "[ ]".
      for (const auto& element : collection)
        items.push_back("{ " + ConvertToString(element) + " } ");
      return "[ " + support::Join(items, "") + "]";
    }
  }
};

}  // namespace duovex::base::logger
