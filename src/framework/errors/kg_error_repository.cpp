/*
 * Keeps one table of message patterns by error code, shared through an engine singleton, and fills
 * in a pattern's arguments at look-up. Start copies the core table in, services then add their own
 * entries, and look-ups start the table if nobody has. Start has to come before any registration,
 * because the first Start replaces the whole table.
 */
#include "framework/errors/kg_error_repository.h"

#include "engine/core/singleton.h"
#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {
namespace {

struct Repository {
  ErrorMap messages;
  bool started = false;
};

Repository& State() { return engine::Singleton<Repository>(); }

// Uses the overload that takes a text, which needs no look-up here, so a refusal cannot lead back
// into the repository.
[[noreturn]] void Refuse(const std::string& reason) {
  throw KGExceptionHelper::CreateException(
      KGCoreErrors::kErrorRepositoryCannotRegister,
      "Cannot register error to repository. Reason: " + reason + "...");
}

// Without an engine no service exists, so the core table is all there is.
const ErrorMap& Messages() {
  if (!engine::HasEngine()) return KGCoreErrors::ErrorMessageMap();
  KGErrorRepository::Start();
  return State().messages;
}

}  // namespace

void KGErrorRepository::Start() {
  if (IsStarted()) return;
  Reset();
  State().started = true;
}

bool KGErrorRepository::IsStarted() { return State().started; }

void KGErrorRepository::Reset() { State().messages = KGCoreErrors::ErrorMessageMap(); }

void KGErrorRepository::RegisterError(const ErrorMap& error_map) {
  if (error_map.empty()) Refuse("Invalid parameters");
  // Entries go in one by one: if the third is refused, the first two stay registered.
  for (const auto& [code, message] : error_map) RegisterError(code, message);
}

void KGErrorRepository::RegisterError(int error_code, std::string_view error_message) {
  if (error_code <= 0 || error_message.empty()) Refuse("Invalid parameters");
  // The repository's own code is missing from the core table, so TryAdd alone would accept it.
  if (error_code == KGCoreErrors::kErrorRepositoryCannotRegister ||
      !State().messages.TryAdd(error_code, std::string(error_message))) {
    Refuse("Error code already registered");
  }
}

std::optional<std::string> KGErrorRepository::GetErrorMessage(int error_code,
                                                              const ErrorArgs& args) {
  const std::string* message = Messages().Find(error_code);
  if (!message) return std::nullopt;
  return FormatErrorArgs(*message, args);
}

}  // namespace duovex::framework
