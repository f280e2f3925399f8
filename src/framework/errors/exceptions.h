#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// The general failures that carry no error code, and how any exception is shown in a message.
namespace duovex::framework {

// An exception that knows the name under which logs show it.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message = "") : std::runtime_error(message) {}
  virtual std::string_view TypeName() const { return "Exception"; }
};

#define DUOVEX_EXCEPTION(Name)                                   \
  class Name : public ::duovex::framework::Exception {           \
   public:                                                       \
    using Exception::Exception;                                  \
    std::string_view TypeName() const override { return #Name; } \
  }

DUOVEX_EXCEPTION(ArgumentException);
DUOVEX_EXCEPTION(CryptographicException);
DUOVEX_EXCEPTION(FormatException);
DUOVEX_EXCEPTION(InvalidCastException);
DUOVEX_EXCEPTION(InvalidDataException);
DUOVEX_EXCEPTION(InvalidOperationException);
DUOVEX_EXCEPTION(IOException);
DUOVEX_EXCEPTION(JsonException);
DUOVEX_EXCEPTION(NullReferenceException);

// What is kept of an exception for showing it later.
struct ExceptionInfo {
  std::string type_name;
  std::string message;

  static ExceptionInfo Of(const std::exception& exception);
  // Empty for a null pointer.
  static ExceptionInfo Of(const std::exception_ptr& exception);

  // "Type: message".
  std::string ToString() const;
};

}  // namespace duovex::framework
