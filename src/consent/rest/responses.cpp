/*
 * Turns the consent server's replies into typed records and builds the text over which each
 * reply's validation is computed. Each type names its JSON fields in Describe, and three of them
 * add their own presence checks in Validate. CreateValidationString joins chosen fields with
 * hyphens and puts the shared secret last. The order and the text form of those fields are part of
 * the agreement with the server, so a change to either changes the result.
 */
#include "consent/rest/responses.h"

#include <algorithm>

#include <fmt/format.h>

#include "support/format.h"

namespace duovex::consent {
namespace {

// Validate demands these keys of the record, and CreateValidationString reads the same six. Keep
// the two in step.
constexpr const char* kSignedKeys[] = {"appId",    "appVersion", "language",
                                       "platform", "sdkVersion", "userId"};

}  // namespace

// Strings come back without JSON quotes, and whole numbers, arrays and objects fall through to the
// JSON dump, so 42 gives "42".
std::string UserDataResponse::Text(const std::string& key) const {
  const auto value = userdata.find(key);
  if (value == userdata.end() || value->is_null()) return "";
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return support::ToText(value->get<bool>());
  if (value->is_number_float()) return support::ToText(value->get<double>());
  return support::DumpJson(*value);
}

// The presence test comes first, so the subscript is reached only for a key that the record holds.
bool UserDataResponse::IsTrue(const std::string& key) const {
  return userdata.contains(key) && userdata[key] == true;
}

// A key whose value is null still counts as present here; Text then turns it into an empty part.
bool UserDataResponse::Validate() const {
  return RestBaseResponse::Validate() && std::ranges::all_of(kSignedKeys, [this](const char* key) {
           return userdata.contains(key);
         });
}

void UserDataResponse::Describe(framework::JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("userdata", userdata);
}

// The timestamp stands between platform and sdkVersion, not next to the secret. An empty record
// gives an empty string without the secret.
std::string UserDataResponse::CreateValidationString(std::string_view shared_secret) const {
  if (userdata.empty()) return "";
  return fmt::format("{}-{}-{}-{}-{}-{}-{}-{}", Text("appId"), Text("appVersion"), Text("language"),
                     Text("platform"), response_timestamp, Text("sdkVersion"), Text("userId"),
                     shared_secret);
}

bool GetTextResponse::Validate() const {
  return RestBaseResponse::Validate() && !language.empty() && !text_key.empty() &&
         !text_value.empty();
}

void GetTextResponse::Describe(framework::JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("language", language)("textKey", text_key)("textValue", text_value);
}

// Language "EN", key "Error_Ok", value "OK", timestamp T and secret S give "EN-Error_Ok-OK-T-S".
std::string GetTextResponse::CreateValidationString(std::string_view shared_secret) const {
  return fmt::format("{}-{}-{}-{}-{}", language, text_key, text_value, response_timestamp,
                     shared_secret);
}

std::map<std::string, std::string> GetLanguageContentResponse::LanguageTextDict() const {
  std::map<std::string, std::string> texts;
  framework::FromJsonValue(language_text, texts);
  return texts;
}

// Any value but null passes; whether it is an object of strings shows only in LanguageTextDict.
bool GetLanguageContentResponse::Validate() const {
  return RestBaseResponse::Validate() && !language_text.is_null();
}

void GetLanguageContentResponse::Describe(framework::JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("language", language)("languageText", language_text);
}

// The texts enter as dumped again from the parsed value, so the result depends on how DumpJson
// writes JSON.
std::string GetLanguageContentResponse::CreateValidationString(
    std::string_view shared_secret) const {
  return fmt::format("{}-{}-{}", LanguageTextStr(), response_timestamp, shared_secret);
}

void GetLastAmendedLegalResponse::Describe(framework::JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("version", version);
}

// The timestamp is not part of this one. Without a version the string is a hyphen and the secret.
std::string GetLastAmendedLegalResponse::CreateValidationString(
    std::string_view shared_secret) const {
  return fmt::format("{}-{}", version.value_or(""), shared_secret);
}

}  // namespace duovex::consent
