#pragma once

#include <string>

#include "contracts/social/iapple_sign_in_service.h"

// Both warn of a value they do not know, and take it as Unknown.
namespace duovex::social::AppleSignInErrorsExtension {

contracts::AppleSignInErrors ToInternalError(int adapter_error_code);
std::string GetDescription(contracts::AppleSignInErrors error);

}  // namespace duovex::social::AppleSignInErrorsExtension
