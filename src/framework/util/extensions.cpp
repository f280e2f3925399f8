#include "framework/util/extensions.h"

#include <re2/re2.h>

#include "framework/crypto/crypto_extensions.h"

namespace duovex::framework {
namespace {

bool Matches(std::string_view input, const char* pattern) {
  return RE2::FullMatch(re2::StringPiece(input.data(), input.size()), pattern);
}

}  // namespace

bool StringExtensions::IsAlpha(std::string_view input) { return Matches(input, "[a-zA-Z]+"); }

bool StringExtensions::IsAlphaNumeric(std::string_view input) {
  return Matches(input, "[a-zA-Z0-9]+");
}

bool StringExtensions::IsAlphaNumericWithUnderscore(std::string_view input) {
  return Matches(input, "[a-zA-Z0-9_]+");
}

std::string StringExtensions::ToBase64(std::string_view input) { return EncodeBase64(input); }

std::string StringExtensions::Base64ToUrl(std::string_view input) {
  std::string text(input);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

}  // namespace duovex::framework
