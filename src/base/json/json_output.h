#pragma once

#include <string>
#include <vector>

namespace duovex::base::json {

enum class GroupType { Array, Object };

// What a writer shares with the validator of the text it splices in.
struct JsonOutput {
  // When pretty-printing: a line feed, and one indentation for each open group.
  void BreakLine() {
    if (!pretty_print) return;
    *sink += '\n';
    for (std::size_t i = 0; i < groups.size(); ++i) *sink += tab_string;
  }

  void Open(GroupType group) {
    *sink += group == GroupType::Array ? '[' : '{';
    groups.push_back(group);
    BreakLine();
  }

  // Removes the innermost group, whatever it is, and says whether it was of this type.
  bool Pop(GroupType group) {
    const bool matches = !groups.empty() && groups.back() == group;
    if (!groups.empty()) groups.pop_back();
    return matches;
  }

  void WriteEnd(GroupType group) {
    BreakLine();
    *sink += group == GroupType::Array ? ']' : '}';
  }

  std::string* sink;
  bool pretty_print;
  std::string tab_string = "\t";
  std::vector<GroupType> groups;
};

}  // namespace duovex::base::json
