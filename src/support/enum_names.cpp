/*
 * Splits the text of an enumerator list into names and values, counting on from the last explicit
 * value: "A = 3, B" gives 3 and 4.
 */
#include "support/enum_names.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace duovex::support::detail {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  while (!Trim(declaration).empty()) {
    const std::string_view item = declaration.substr(0, declaration.find(','));
    // Takes the comma too; the last item may have none, hence the min.
    declaration.remove_prefix(std::min(declaration.size(), item.size() + 1));
    const auto equals = item.find('=');
    if (equals != std::string_view::npos) next = ParseInt(item.substr(equals + 1)).value();
    members.push_back({Trim(item.substr(0, equals)), next++});
  }
  return members;
}

}  // namespace duovex::support::detail
