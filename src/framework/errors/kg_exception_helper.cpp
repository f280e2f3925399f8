/*
 * Builds the text of numbered errors and the KGException that carries it. Each CreateException
 * overload passes its arguments to the CreateErrorMessage overload of the same kind: a source
 * looks the pattern up in KGErrorRepository, a message is used as given, and a cause is described
 * by its type and text. The repository in turn calls FormatErrorArgs to fill in its patterns.
 */
#include "framework/errors/kg_exception_helper.h"

#include <vector>

#include <fmt/format.h>

#include "support/format.h"
#include "support/text.h"

namespace duovex::framework {
namespace {

constexpr std::string_view kNoMessage = "[message_not_defined]";

std::string WithCode(int error_code, std::string_view text) {
  return fmt::format("[{}] {}", error_code, text);
}

// Differs from ArrayToString for an empty list: this gives nothing, that gives " [args:]".
std::string ListOf(const ErrorArgs& args) {
  return args.empty() ? "" : KGExceptionHelper::ArrayToString(args);
}

}  // namespace

std::string FormatErrorArgs(std::string_view pattern, const ErrorArgs& args) {
  // Without arguments the text is not parsed at all, so braces in a ready-made message come
  // through untouched.
  if (args.empty()) return std::string(pattern);
  const std::vector<support::FormatArgument> arguments(args.begin(), args.end());
  return support::TryFormat(pattern, arguments).value_or(std::string(pattern));
}

std::string KGExceptionHelper::CreateErrorMessage(int error_code, ErrorSource source,
                                                  const ErrorArgs& args) {
  const auto message = KGErrorRepository::GetErrorMessage(error_code, args);
  // An unregistered code loses its source and arguments: 7 gives "[7] [message_not_defined]".
  if (!message) return WithCode(error_code, kNoMessage);
  const std::string_view name = source.class_name.empty() ? "undefined_source" : source.class_name;
  return WithCode(error_code, fmt::format("{} [source:{}]", *message, name));
}

std::string KGExceptionHelper::CreateErrorMessage(int error_code, std::string_view message,
                                                  const ErrorArgs& args) {
  // An empty message still shows its arguments: code 7 with a and b gives "[7]
  // [message_not_defined] [args:a, b]".
  return WithCode(error_code, message.empty() ? std::string(kNoMessage) + ListOf(args)
                                              : FormatErrorArgs(message, args));
}

std::string KGExceptionHelper::CreateErrorMessage(int error_code, const std::exception_ptr& cause,
                                                  const ErrorArgs& args) {
  return WithCode(error_code, ListOf(args) + ", " + ExceptionInfo::Of(cause).ToString());
}

KGException KGExceptionHelper::CreateException(int error_code, ErrorSource source,
                                               const ErrorArgs& args) {
  return {error_code, CreateErrorMessage(error_code, source, args)};
}

KGException KGExceptionHelper::CreateException(int error_code, std::string_view message,
                                               const ErrorArgs& args) {
  return {error_code, CreateErrorMessage(error_code, message, args)};
}

KGException KGExceptionHelper::CreateException(int error_code, const std::exception_ptr& cause,
                                               const ErrorArgs& args) {
  // The cause is also kept as the root exception, for RootException() and KGError::ToString; the
  // other two overloads leave that null.
  return {error_code, CreateErrorMessage(error_code, cause, args), cause};
}

std::string KGExceptionHelper::ArrayToString(const std::optional<ErrorArgs>& args) {
  return args ? " [args:" + support::Join(*args, ", ") + "]" : "";
}

}  // namespace duovex::framework
