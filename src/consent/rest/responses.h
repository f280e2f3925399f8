#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/net/rest/rest_base_response.h"
#include "support/json.h"

// The four shapes of the consent server's replies.
namespace duovex::consent {

// The player's record, with which the server answers every report and personal-data request.
struct UserDataResponse : framework::RestBaseResponse {
  support::JsonValue userdata;

  // An entry of the record as plain text; empty when it is missing or null.
  std::string Text(const std::string& key) const;
  bool IsTrue(const std::string& key) const;

  bool Validate() const override;
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view shared_secret) const override;
};

struct GetTextResponse : framework::RestBaseResponse {
  std::string language;
  std::string text_key;
  std::string text_value;

  bool Validate() const override;
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view shared_secret) const override;
};

struct GetLanguageContentResponse : framework::RestBaseResponse {
  std::string language;
  support::JsonValue language_text;

  std::string LanguageTextStr() const { return support::DumpJson(language_text); }
  // Throws JsonException unless the texts are an object of strings.
  std::map<std::string, std::string> LanguageTextDict() const;

  bool Validate() const override;
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view shared_secret) const override;
};

struct GetLastAmendedLegalResponse : framework::RestBaseResponse {
  // When the legal texts last changed, in Unix seconds.
  std::optional<std::string> version;

  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view shared_secret) const override;
};

}  // namespace duovex::consent
