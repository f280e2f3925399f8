/*
 * Parses the text file line by line into the table, matching key names to the Dict enum without
 * regard to case.
 */
#include "services/localization/text_table.h"

#include <vector>

#include "framework/errors/exceptions.h"
#include "support/text.h"

namespace duovex::services {

void ReadTexts(std::string_view source, TextTable& table) {
  for (const std::string& line : support::Split(source, "\n")) {
    if (support::IsBlank(line) || line.starts_with('#')) continue;

    const std::vector<std::string> parts = support::Split(line, "##");
    const std::string name = support::ToUpper(support::Trim(parts[0]));
    const auto key = support::ParseEnum<contracts::Dict>(name);
    if (!key) throw framework::ArgumentException("'" + name + "' is not the key of a text.");
    if (parts.size() < 2) throw framework::FormatException(name + " has no text.");
    // A "\n" typed as two characters in the file becomes a real line break. emplace keeps the
    // first text of a repeated key and reports the second, which ends the reading.
    if (!table.emplace(*key, support::ReplaceAll(support::Trim(parts[1]), "\\n", "\n")).second) {
      throw framework::ArgumentException(name + " has more than one text.");
    }
  }
}

}  // namespace duovex::services
