#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/errors/kg_core_errors.h"
#include "framework/errors/kg_error.h"
#include "framework/errors/kg_error_repository.h"

namespace duovex::framework {

// The dotted name of the class that an error comes from; empty when unknown.
struct ErrorSource {
  explicit ErrorSource(std::string_view name = {}) : class_name(name) {}
  std::string_view class_name;
};

// Builds the messages of numbered errors:
//   throw KGExceptionHelper::CreateException(code, ErrorSource(kClassName), {"argument"});
class KGExceptionHelper {
 public:
  // "[code] " + the code's registered message + " [source:Class]".
  static std::string CreateErrorMessage(int error_code, ErrorSource source,
                                        const ErrorArgs& args = {});
  // "[code] " + the given message.
  static std::string CreateErrorMessage(int error_code, std::string_view message,
                                        const ErrorArgs& args = {});
  // "[code] " + the arguments + ", " + the text of the cause.
  static std::string CreateErrorMessage(int error_code, const std::exception_ptr& cause,
                                        const ErrorArgs& args = {});

  static KGException CreateException(int error_code, ErrorSource source,
                                     const ErrorArgs& args = {});
  static KGException CreateException(int error_code, std::string_view message,
                                     const ErrorArgs& args = {});
  static KGException CreateException(int error_code, const std::exception_ptr& cause,
                                     const ErrorArgs& args = {});

  // " [args:a, b]", or nothing at all when there is no list.
  static std::string ArrayToString(const std::optional<ErrorArgs>& args);
};

// `pattern` with the arguments in its placeholders; as it stands if there are none or they do not
// fit.
std::string FormatErrorArgs(std::string_view pattern, const ErrorArgs& args);

}  // namespace duovex::framework
