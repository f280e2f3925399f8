/*
 * Turns the adapter's error numbers into AppleSignInErrors, and those into English texts. Both
 * directions pass through KnownOrUnknown, which logs a warning and substitutes Unknown when no
 * enumerator has the number.
 */
#include "social/apple/apple_sign_in_errors.h"

#include <array>
#include <cstdint>

#include "framework/logging/logger.h"

namespace duovex::social::AppleSignInErrorsExtension {
namespace {

using contracts::AppleSignInErrors;

// In the order of AppleSignInErrors.
constexpr std::array kDescriptions = {
    "The authorization attempt failed for an unknown reason",
    "The user canceled the authorization attempt",
    "The authorization request received an invalid response",
    "The authorization request wasn't handled",
    "The authorization attempt failed",
};

AppleSignInErrors KnownOrUnknown(std::int64_t number, const char* warning) {
  if (const auto error = support::EnumFromNumber<AppleSignInErrors>(number)) return *error;
  framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.SocialNetwork.AppleSignInErrorsExtension")
      .Warn(warning);
  return AppleSignInErrors::Unknown;
}

}  // namespace

AppleSignInErrors ToInternalError(int adapter_error_code) {
  // Shifts the adapter's codes to start at zero: the code equal to kFirst becomes 0 and the next
  // one 1. This relies on both enums having the same order. The 64-bit type keeps the subtraction
  // from overflowing on an extreme code.
  constexpr auto kFirst = static_cast<std::int64_t>(platform::AppleAuthorizationErrorCode::Unknown);
  return KnownOrUnknown(adapter_error_code - kFirst,
                        "Unhandled Adapter enum property for AppleSignIn.");
}

std::string GetDescription(AppleSignInErrors error) {
  // An enum variable can hold a number without an enumerator, and that would index outside the
  // table below.
  error =
      KnownOrUnknown(static_cast<int>(error),
                     "Unhandled enum property of AppleSignInErrors to describe for AppleSignIn.");
  return kDescriptions[static_cast<int>(error)];
}

}  // namespace duovex::social::AppleSignInErrorsExtension
