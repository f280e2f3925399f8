/*
 * Turns a KGError into JSON text, reducing the root exception to its type name and message because
 * an exception pointer cannot itself be written out.
 */
#include "framework/errors/kg_error.h"

#include "support/json.h"

namespace duovex::framework {

std::string KGError::ToString() const {
  // Stays as constructed when there is no root exception; the RootException key is written either
  // way.
  support::JsonValue root;
  if (root_exception) {
    const auto info = ExceptionInfo::Of(root_exception);
    root = {{"ClassName", info.type_name}, {"Message", info.message}};
  }
  return support::DumpJson({
      {"ErrorCode", error_code},
      {"SubErrorCode", sub_error_code},
      {"ErrorMessage", error_message},
      {"DetailMessage", detail_message ? support::JsonValue(*detail_message) : nullptr},
      {"RootException", root},
  });
}

}  // namespace duovex::framework
