/*
 * Compares a user's id with the one that the registered Facebook service reports.
 */
#include "contracts/social/facebook_types.h"

#include "contracts/social/ifacebook_service.h"
#include "framework/services/service_locator.h"

namespace duovex::contracts {

bool FBUser::IsSelf() const {
  // Asked afresh on every call, so no answer is remembered.
  return id == framework::ServiceLocator::Instance().GetService<IFacebookService>().GetUserId();
}

}  // namespace duovex::contracts
