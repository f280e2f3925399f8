/*
 * Reduces an exception, given directly or by pointer, to a type name and a message.
 */
#include "framework/errors/exceptions.h"

namespace duovex::framework {

ExceptionInfo ExceptionInfo::Of(const std::exception& exception) {
  // The cast gives null for exceptions from outside the framework, which get the plain name.
  const auto* named = dynamic_cast<const Exception*>(&exception);
  return {std::string(named ? named->TypeName() : "Exception"), exception.what()};
}

ExceptionInfo ExceptionInfo::Of(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    // An exception_ptr does not show its object, so it is thrown again to be caught by type.
    std::rethrow_exception(exception);
  } catch (const std::exception& caught) {
    return Of(caught);
  } catch (...) {
    return {"Exception", "unknown"};
  }
}

std::string ExceptionInfo::ToString() const {
  return type_name.empty() ? "" : type_name + ": " + message;
}

}  // namespace duovex::framework
