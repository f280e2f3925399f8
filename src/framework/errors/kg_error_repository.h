#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/errors/kg_error.h"

namespace duovex::framework {

// What goes into the placeholders of an error message.
using ErrorArgs = std::vector<std::string>;

// The message of each error code: the core table, plus the tables that services bring. Main thread
// only.
class KGErrorRepository {
 public:
  // Fills in the core table the first time; any look-up does so too.
  static void Start();
  static bool IsStarted();
  // Back to the core table alone.
  static void Reset();

  // Throw ErrorRepositoryCannotRegister for an empty map, a bad entry or a code that is taken.
  static void RegisterError(const ErrorMap& error_map);
  static void RegisterError(int error_code, std::string_view error_message);

  // Nothing for an unknown code. Without arguments the placeholders stay.
  static std::optional<std::string> GetErrorMessage(int error_code, const ErrorArgs& args = {});
  static std::optional<std::string> FormatErrorMessage(int error_code, const ErrorArgs& args) {
    return GetErrorMessage(error_code, args);
  }
};

}  // namespace duovex::framework
