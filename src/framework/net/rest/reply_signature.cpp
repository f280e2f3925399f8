#include "framework/net/rest/reply_signature.h"

#include <fmt/format.h>

#include "framework/crypto/crypto_extensions.h"
#include "framework/net/rest/rest_utils.h"
#include "support/text.h"

namespace duovex::framework {

bool ReplySignature::IsPresent(const RestBaseResponse* response) {
  return response && response->Validate() && !support::IsNullOrEmpty(response->header);
}

std::optional<ReplySignature> ReplySignature::Of(const RestBaseResponse* response,
                                                 std::string_view shared_secret) {
  if (!IsPresent(response)) return std::nullopt;
  const std::string text = response->CreateValidationString(shared_secret);
  if (text.empty()) return std::nullopt;
  return ReplySignature{*response->header, CryptoExtensions::ToMD5(text), RestUtils::Hash(text)};
}

std::string ReplySignature::ToString() const {
  return fmt::format(
      "--- successResponse.Header: '{}'\n"
      "--- md5HeaderReconstructed: '{}'\n"
      "--- base64MD5HeaderReconstructed: '{}'",
      header, md5, expected);
}

}  // namespace duovex::framework
