#pragma once

#include <string>

#include "framework/crypto/crypto_extensions.h"
#include "support/text.h"

namespace duovex::social {

// 128 secure random bits as 32 lower-case hexadecimal digits, to tie an answer to its request.
inline std::string NewNonce() { return support::ToHex(framework::SecureRandomBytes(16)); }

}  // namespace duovex::social
