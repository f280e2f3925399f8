/*
 * Renders a log entry, either as the message for a formatter or as a dump of its fields.
 */
#include "framework/logging/log_data.h"

#include <cstdio>

#include "support/text.h"

namespace duovex::framework {

std::string LogData::Text() const {
  // Without arguments the message skips formatting, so literal braces survive.
  return args.empty() ? message : support::TryFormat(message, args).value_or(message);
}

bool LogData::Dump() const {
  std::vector<std::string> texts;
  // Arguments are rendered one by one because the dump shows them beside the raw message, not
  // filled into it.
  for (const auto& argument : args) texts.push_back(argument.Render(""));
  const std::string line = support::Format(
      "LogData(Level={0}, Message={1}, Args={2}, Time={3}, Category={4}, FullCategoryName={5}, "
      "Exception={6})",
      log_level, message, support::Join(texts, ", "), time, category, full_category_name,
      exception);
  std::puts(line.c_str());
  return true;
}

}  // namespace duovex::framework
