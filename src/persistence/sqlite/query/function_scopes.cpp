#include "persistence/sqlite/query/function_scopes.h"

#include "support/text.h"

namespace duovex::persistence::sqlite {

std::string FunctionCall::With(const std::string& argument) const {
  if (name.empty()) return argument;
  Tokens arguments = {argument};
  for (const Literal& further : further_arguments) {
    if (!further.IsNull()) arguments.push_back(further.Sql());
  }
  // This one function takes its format first.
  if (name == "STRFTIME" && arguments.size() > 1) std::swap(arguments[0], arguments[1]);
  return name + "(" + support::Join(arguments, ", ") + ")";
}

}  // namespace duovex::persistence::sqlite
