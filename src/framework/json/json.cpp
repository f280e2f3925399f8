/*
 * Supplies the parsing and the failure log lines behind the templates of json.h. Parse gives a
 * value or throws, and JsonExtensions catches and logs.
 */
#include "framework/json/json.h"

#include "framework/logging/logger.h"
#include "support/text.h"

namespace duovex::framework {
namespace {

Logger& Log() { return Logger::Factory::Create("KelvraGames.Framework.Core.Json.JsonExtensions"); }

}  // namespace

support::JsonValue Json::Parse(std::string_view text) {
  if (support::IsBlank(text)) return nullptr;
  std::string error;
  auto json = support::ParseJson(text, &error);
  if (!json) throw JsonException(error);
  return std::move(*json);
}

void JsonExtensions::LogSerializeFailure(std::string_view type_name, const std::exception& error) {
  // As the last argument, the exception is attached to the entry instead of filling a placeholder.
  Log().Error("Unable to serialize object type {0}", type_name, error);
}

void JsonExtensions::LogDeserializeFailure(std::string_view text, const std::exception& error) {
  // Only an excerpt of the text goes into the log.
  Log().Error("Unable to deserialize json string {0}", support::Excerpt(text), error);
}

}  // namespace duovex::framework
