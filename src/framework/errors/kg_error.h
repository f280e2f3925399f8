#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/errors/exceptions.h"
#include "support/ordered_map.h"

namespace duovex::framework {

// Message patterns ("{0}" and so on) by error code.
using ErrorMap = support::OrderedMap<int, std::string>;

// A numbered failure.
struct KGError {
  int error_code = 0;
  int sub_error_code = 0;
  std::string error_message;
  std::optional<std::string> detail_message;
  std::exception_ptr root_exception;

  KGError Clone() const { return *this; }
  // The record as a JSON object.
  std::string ToString() const;
};

// What the framework and the services throw; KGExceptionHelper builds the usual messages.
class KGException : public Exception {
 public:
  explicit KGException(KGError error) : Exception(error.error_message), error_(std::move(error)) {}
  KGException(int error_code, std::string message, std::exception_ptr root_exception = nullptr)
      : KGException(KGError{error_code, 0, std::move(message), {}, std::move(root_exception)}) {}

  int ErrorCode() const { return error_.error_code; }
  std::exception_ptr RootException() const { return error_.root_exception; }
  const KGError& Error() const { return error_; }

  std::string_view TypeName() const override {
    return "KelvraGames.Framework.Core.Exceptions.KGException";
  }

 private:
  KGError error_;
};

}  // namespace duovex::framework
