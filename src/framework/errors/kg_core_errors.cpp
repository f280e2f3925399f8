/*
 * Holds the built-in message patterns for most of the framework's own error codes, in one table
 * that does not change once built. KGErrorRepository copies it when it starts or resets and adds
 * the services' messages to that copy; without an engine it reads this table directly. A "{0}" is
 * filled in only at look-up, from the caller's arguments, so the patterns are kept raw here.
 */
#include "framework/errors/kg_core_errors.h"

namespace duovex::framework {

const ErrorMap& KGCoreErrors::ErrorMessageMap() {
  // Built at the first call, so it does not depend on the order in which other files' statics are
  // set up.
  static const ErrorMap messages = {
      {kGenericException, "An error occured! Details: {0}"},
      {kServiceParametersAreNotSetInContext,
       "Context parameters are not configured properly for service \"{0}\"."},
      {kServiceNotInitializedOrNotFound,
       "Somebody is trying to access \"{0}\" but service key not found or service is not ready "
       "yet."},
      {kServiceDependencyNotInitializedOrNotFound,
       "Service has dependency to \"{0}\" but cannot dependent service is null or not "
       "initialized."},
      {kSdkNotConfiguredProperlyToRun,
       "Service SDK \"{0}\" is not properly configured. Breaking the service initialization."},
      {kSdkSubContextCannotBeValidated,
       "Service SDK sub context cannot be validated. Details: {0}"},
      {kParametersNullOrCannotBeValidated, "Cannot validate parameters passed. Details: {0}"},
      {kResponseNullOrCannotBeValidated, "Cannot validate response received."},
      {kServiceSdkCommAdapterIsNotReady,
       "Service communication adapter is not ready yet for service \"{0}\""},
      {kServiceSdkCommAdapterError,
       "An error occured during service adapter call. (details: \"{0}\")"},
      {kServiceSdkCommAdapterRemoteError,
       "An error occured during service adapter remote call. (details: \"{0}\")"},
      {kHttpAdapterException, "Error occured during http adapter remote call. (details: \"{0}\")"},
      {kServiceInternalError, "An internal error occured in the service execution."},
      {kJsonParseError, "Error trying to parse JSON data"},
      {kRestApiUrlUndefinedError, "API url is not available for the current environment"},
      {kRestApiInvalidPathError, "API path is null or empty"},
  };
  return messages;
}

}  // namespace duovex::framework
