/*
 * Numbers the framework's own failures in one run from 60400001 to 60400019 and gives access to
 * their message patterns. The codes travel in KGError, appear as the "[code]" prefix of messages
 * and serve as keys in KGErrorRepository. A service must pick other numbers than those in the
 * table, because registration refuses a code that is taken.
 */
#pragma once

#include "framework/errors/kg_error.h"

namespace duovex::framework {

// The framework's own error codes.
struct KGCoreErrors {
  static constexpr int kGenericException = 60400001;
  static constexpr int kServiceParametersAreNotSetInContext = 60400002;
  static constexpr int kServiceNotInitializedOrNotFound = 60400003;
  static constexpr int kServiceDependencyNotInitializedOrNotFound = 60400004;
  static constexpr int kSdkNotConfiguredProperlyToRun = 60400005;
  static constexpr int kSdkSubContextCannotBeValidated = 60400006;
  static constexpr int kParametersNullOrCannotBeValidated = 60400007;
  static constexpr int kResponseNullOrCannotBeValidated = 60400008;
  static constexpr int kServiceSdkCommAdapterIsNotReady = 60400009;
  static constexpr int kServiceSdkCommAdapterError = 60400010;
  static constexpr int kServiceSdkCommAdapterRemoteError = 60400011;
  static constexpr int kHttpAdapterException = 60400012;
  static constexpr int kServiceInternalError = 60400013;
  // KGErrorRepository throws this when it refuses a registration. The table has no entry for it,
  // so RegisterError tests for the number explicitly.
  static constexpr int kErrorRepositoryCannotRegister = 60400014;
  static constexpr int kServiceCircularDependencyError = 60400015;
  static constexpr int kServiceDeclarationError = 60400016;
  static constexpr int kJsonParseError = 60400017;
  static constexpr int kRestApiUrlUndefinedError = 60400018;
  static constexpr int kRestApiInvalidPathError = 60400019;

  // Has no message for 60400014 to 60400016: whoever throws those brings a text.
  static const ErrorMap& ErrorMessageMap();
};

}  // namespace duovex::framework
