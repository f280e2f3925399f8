/*
 * Runs the Facebook session from SDK start to loaded friends. Initialization ends in
 * HandleInitComplete, which either takes up a session the SDK still has or logs a bound player in
 * again; both ways lead to HandleLoginCompleted, then to the profile, then to the friends, each
 * step starting the next if the permission for it is there. The choice between limited and
 * standard log-in decides which permissions are requested, which token is handed out and where the
 * profile comes from, so it is settled before a log-in is requested and reopened by a log-out.
 */
#include "social/facebook/facebook_service.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "contracts/consent/izelvo_core_compliance_service.h"
#include "engine/core/device.h"
#include "framework/context/context.h"
#include "framework/services/service_locator.h"
#include "social/callbacks.h"
#include "social/facebook/facebook_ccpa_listener_service.h"
#include "social/facebook/facebook_token.h"
#include "social/facebook/graph_requests.h"
#include "social/facebook/login_requests.h"
#include "support/text.h"

namespace duovex::social {
namespace {

using contracts::FBUser;
using contracts::LoginFailureReason;
using FacebookServiceConsts::kPublicProfilePermission;
using framework::ServiceLocator;

// Matched by exact text. A permission that is not in this list is dropped from the requested lists
// when limited log-in is active.
constexpr std::array<std::string_view, 4> kLimitedLoginAllowedPermissions = {
    "gaming_profile", "gaming_user_picture", "email", "public_profile"};

template <class List>
bool Contains(const List& permissions, std::string_view permission) {
  return std::ranges::find(permissions, permission) != permissions.end();
}

template <class Token>
std::shared_ptr<const contracts::IFacebookToken> Wrap(const std::optional<Token>& token) {
  // An empty optional becomes a null pointer, so callers must test the result before using it.
  return token ? std::make_shared<FacebookToken>(*token) : nullptr;
}

}  // namespace

FacebookService::FacebookService(std::shared_ptr<platform::IFacebookSdk> sdk,
                                 Permissions read_permissions, Permissions publish_permissions,
                                 bool disable_limited_login)
    : AbstractService("KelvraGames.Framework.Services.SocialNetwork.FacebookService"),
      sdk_(std::move(sdk)),
      persistency_service_(ServiceLocator::Instance().GetService<contracts::IPersistencyService>()),
      detailed_profile_(framework::Context::GetInstance()
                            .GetData(SocialNetworkServicesConsts::kContextName,
                                     FacebookServiceConsts::kFacebookDetailedProfileFlag)
                            .ValueOr(false)),
      read_permissions_(std::move(read_permissions)),
      publish_permissions_(std::move(publish_permissions)),
      disable_limited_login_(disable_limited_login) {
  // Runs in the body because it needs the store reference, the permission lists and the disable
  // flag to be set already.
  SetLimitedLoginIfNecessary();
}

void FacebookService::Start() {
  // A listener that is already registered is kept, which avoids a second subscription to consent
  // changes. HandleLoginCompleted looks the listener up by type, so one has to be registered
  // before a log-in completes.
  if (ServiceLocator::Instance().HasService<FacebookCoreCCPAListenerService>()) return;
  framework::ServiceBatch batch;
  batch.Emplace<FacebookCoreCCPAListenerService>(sdk_);
  ServiceLocator::Instance().LoadServices(std::move(batch));
}

FacebookLoginType FacebookService::StoredLoginType() const {
  return static_cast<FacebookLoginType>(persistency_service_.GetInt(kFacebookLoginTypeKey));
}

bool FacebookService::IsLimitedLoginActive() const {
  const FacebookLoginType stored = StoredLoginType();
  // A stored type wins over the present tracking answer and over the disable flag. With
  // LimitedLogin stored the result is true even if limited log-in is disabled; with StandardLogin
  // stored it is false even if tracking is denied. With Undetermined stored, denied tracking gives
  // true unless limited log-in is disabled.
  return stored == FacebookLoginType::LimitedLogin ||
         (stored != FacebookLoginType::StandardLogin && requires_limited_login_ &&
          !disable_limited_login_);
}

void FacebookService::SetLimitedLoginIfNecessary() {
  if (login_mode_decided_) return;
  // Has to be set before the lists are filtered, because the filter asks IsLimitedLoginActive,
  // which reads this flag.
  requires_limited_login_ = ServiceLocator::Instance()
                                .GetService<contracts::IZelvoCoreComplianceService>()
                                .IsAppleAppTrackingTransparencyConsentDeniedOrRestricted();
  // Filters the full lists given at construction, not the last result, so permissions dropped for
  // a limited log-in come back if the next decision is for a standard one.
  current_read_permissions_ = GetLimitedLoginAwarePermissions(read_permissions_);
  current_publish_permissions_ = GetLimitedLoginAwarePermissions(publish_permissions_);

  const char* mode = IsLimitedLoginActive() ? "Limited" : "Standard";
  if (StoredLoginType() != FacebookLoginType::Undetermined) {
    logger_.Debug("{0} Login is active due to previous session used it and logged in with it.",
                  mode);
  }
  logger_.Debug("Facebook will use {0} Login.", mode);
  login_mode_decided_ = true;
}

FacebookService::Permissions FacebookService::GetLimitedLoginAwarePermissions(
    Permissions permissions) const {
  if (!IsLimitedLoginActive()) return permissions;
  // In limited mode {"public_profile", "user_friends"} shrinks to {"public_profile"}, with one
  // warning for "user_friends". The parameter is a copy, so the caller's list stays whole.
  std::erase_if(permissions, [this](const std::string& permission) {
    if (Contains(kLimitedLoginAllowedPermissions, permission)) return false;
    logger_.Warn("{0} permission removed from your requesting list due to limited login",
                 permission);
    return true;
  });
  return permissions;
}

void FacebookService::Initialize() {
  logger_.Debug("Initiating...");
  StartSdk();
}

void FacebookService::StartSdk() {
  sdk_->Init(lifetime_.Guard([this] { HandleInitComplete(); }));
}

void FacebookService::HandleInitComplete() {
  logger_.Debug("Init completed");
  // Listeners hear of the finished start before any log-in event that follows from it.
  on_init_complete_.emit(*this);
  // A session that the SDK already holds is treated like a fresh log-in, so the events fire and
  // the profile loads without a new log-in request.
  if (IsLoggedIn()) return HandleLoginCompleted();

  logger_.Debug("User is not logged in");
  // The bound flag means that an earlier log-in succeeded and no log-out has followed. Without a
  // network the attempt is left out and the flag stays as it is.
  if (IsBound() && engine::Device::IsNetworkReachable()) {
    logger_.Debug("Will login");
    Login();
  }
}

void FacebookService::Login(Action success, std::function<void(LoginFailureReason)> failure) {
  if (!sdk_->IsInitialized()) {
    logger_.Debug("Not yet initialized. Will init again!");
    return StartSdk();
  }
  // Does nothing while the earlier decision stands. After a log-out it reads the tracking answer
  // again, so the lists and the mode used below agree.
  SetLimitedLoginIfNecessary();
  logger_.Debug("Login in progress...");

  // The callbacks are captured by copy because the request can finish after Login has returned.
  // The service's own state and events are handled first, so the caller's callback already sees
  // the player as bound.
  const auto on_success = [this, success] {
    HandleLoginCompleted();
    CallIfSet(success);
  };
  const auto on_failure = [this, failure](LoginFailureReason reason, const auto& error) {
    HandleLoginFailed(reason, error);
    CallIfSet(failure, reason);
  };
  requests::LoginWithReadPermissions(*sdk_, {.scope = current_read_permissions_,
                                             .limited = IsLimitedLoginActive(),
                                             .success = lifetime_.Guard(on_success),
                                             .failure = lifetime_.Guard(on_failure)});
}

void FacebookService::HandleLoginCompleted() {
  try {
    logger_.Debug("Login complete");
    // Flushed before listeners run, so a listener that throws cannot undo the record of the
    // log-in. Such a throw does end the remaining steps here, but it is caught, and the success
    // callback given to Login still runs.
    persistency_service_.SetBool(kFacebookBoundKey, true, /*flush=*/true);
    on_logged_in_.emit(*this, {GetCurrentToken()});
    ServiceLocator::Instance().GetService<FacebookCoreCCPAListenerService>().RunPostFacebookInit();
    // Without the public profile permission no profile is requested, and as friends are loaded
    // from there, no friends either.
    if (HasPermissions(kPublicProfilePermission)) LoadSelf();
  } catch (const std::exception& error) {
    logger_.Error("Facebook Login Completed event got unexpected exception: {0}", error.what());
  }
}

void FacebookService::HandleLoginFailed(LoginFailureReason reason,
                                        const std::optional<std::string>& error) {
  // Catching here keeps a throwing listener from blocking the failure callback that Login calls
  // next.
  try {
    logger_.Warn(
        "Facebook failed to log in. failure reason: {0}. Has read permissions: {1}. Error Message: "
        "{2}",
        reason, current_read_permissions_.empty() ? "NO" : "YES", error);
    on_login_failed_.emit(*this, {{error}, reason});
  } catch (const std::exception& exception) {
    logger_.Error("Facebook Login Failed event got unexpected exception: {0}", exception.what());
  }
}

void FacebookService::Logout(Action success, Action failure) {
  logger_.Debug("Logout in progress...");
  try {
    sdk_->LogOut();
  } catch (const std::exception& error) {
    logger_.Error("Facebook logout call got unexpected exception: {0}", error.what());
    // When the SDK throws, the stored flags and the log-in mode stay as they were and no log-out
    // event is sent.
    return CallIfSet(failure);
  }
  // Comes before the event, so a listener finds the player unbound and can call Login with the
  // mode open for a new decision.
  ResetInternalLoginStates();
  on_logged_out_.emit(*this);
  CallIfSet(success);
}

void FacebookService::ResetInternalLoginStates() {
  persistency_service_.SetBool(kFacebookBoundKey, false);
  // Clearing the stored type lets the tracking answer count again in IsLimitedLoginActive. Only
  // this second write asks for a flush, after both values are set.
  persistency_service_.SetInt(kFacebookLoginTypeKey,
                              static_cast<int>(FacebookLoginType::Undetermined), /*flush=*/true);
  login_mode_decided_ = false;
}

bool FacebookService::HasPermissions(const std::string& permission) const {
  if (!IsLoggedIn()) return false;
  if (!IsLimitedLoginActive()) {
    const auto token = sdk_->CurrentAccessToken();
    return token && Contains(token->permissions, permission);
  }
  // In limited mode the access token is not consulted. A profile that has a name is taken as proof
  // of the public profile permission.
  if (permission == kPublicProfilePermission) {
    const auto profile = sdk_->CurrentProfile();
    return profile && profile->name;
  }
  // Other permissions are looked up in the filtered lists, so the answer reflects what those lists
  // hold and not a reply from Facebook.
  return Contains(current_read_permissions_, permission) ||
         Contains(current_publish_permissions_, permission);
}

void FacebookService::LoadSelf() {
  const auto on_retrieved = [this](const FBUser& user) {
    // Stored before the event, so listeners can call GetMe at once.
    self_ = user;
    on_self_load_.emit(*this);
    // Limited log-in filters "user_friends" out of the lists, so the friends request is made from
    // here only after a standard log-in.
    if (HasPermissions(FacebookServiceConsts::kUserFriendsPermission)) LoadFriends();
  };
  const auto on_failed = [this](const std::string& error) {
    logger_.Warn("An error occurred while loading FB 'me' info: {0}", error);
    on_self_load_failed_.emit(*this, {error});
  };
  requests::GetMe(*sdk_, IsLimitedLoginActive(), lifetime_.Guard(on_retrieved),
                  lifetime_.Guard(on_failed), detailed_profile_);
}

void FacebookService::LoadFriends() {
  const auto on_loaded = [this](const std::vector<FBUser>& users) {
    // Replaces the whole list. A failed load leaves the earlier list in place.
    friends_ = users;
    on_friends_load_.emit(*this);
  };
  const auto on_failed = [this](const std::string& error) {
    logger_.Warn("An error occurred while fetching user friends info: {0}", error);
    on_friends_load_failed_.emit(*this, {error});
  };
  requests::GetFriends(*sdk_, IsLimitedLoginActive(), lifetime_.Guard(on_loaded),
                       lifetime_.Guard(on_failed));
}

void FacebookService::RefreshFriends() {
  if (!IsLoggedIn()) return logger_.Warn("RefreshFriends() cannot be call before Login().");
  // Reloads the profile first; the friends follow from its success handler, so a profile failure
  // means that the friends are not refreshed.
  if (HasPermissions(kPublicProfilePermission)) return LoadSelf();
  logger_.Error(
      "To get self information, Login() method must be initialized with '{0}' permission.",
      kPublicProfilePermission);
}

std::optional<FBUser> FacebookService::GetFriend(const std::string& facebook_user_id) const {
  if (!friends_) return std::nullopt;
  // The id is wrapped because FBUser::id is optional; a friend without an id matches no search,
  // not even one for an empty text.
  const auto found = std::ranges::find(*friends_, std::optional(facebook_user_id), &FBUser::id);
  return found == friends_->end() ? std::nullopt : std::optional(*found);
}

std::shared_ptr<const contracts::IFacebookToken> FacebookService::GetCurrentToken() const {
  return IsLimitedLoginActive() ? Wrap(sdk_->CurrentAuthenticationToken())
                                : Wrap(sdk_->CurrentAccessToken());
}

std::optional<std::string> FacebookService::GetCurrentAccessToken() const {
  const auto token = GetCurrentToken();
  return token ? std::optional(token->GetTokenString()) : std::nullopt;
}

std::optional<std::string> FacebookService::GetUserId() const {
  const auto id_of = [](const auto& holder) {
    return holder ? std::optional(holder->user_id) : std::nullopt;
  };
  // The user id comes from the profile in limited mode and from the access token otherwise. Either
  // may be missing, which gives an empty result.
  return IsLimitedLoginActive() ? id_of(sdk_->CurrentProfile()) : id_of(sdk_->CurrentAccessToken());
}

void FacebookService::SendAppRequest(
    const contracts::FacebookAppRequest& request,
    std::function<void(const std::vector<std::string>&)> on_complete, Action on_fail) {
  platform::FacebookAppRequestDialog dialog{.message = request.message,
                                            .to = request.friend_ids,
                                            .filters = request.filters,
                                            .exclude_ids = request.exclude_ids};
  // Data is left unset when the request has no payload, so no JSON text is made for it.
  if (request.payload) dialog.data = support::DumpJson(*request.payload);

  sdk_->AppRequest(dialog, [&logger = logger_, on_complete, on_fail](const auto& result) {
    // Success needs a result that is not cancelled, has no error text and names at least one
    // recipient. A dialog closed without an error but with an empty recipient list therefore
    // counts as a failure.
    const bool complete = result && !result->cancelled && support::IsNullOrEmpty(result->error) &&
                          !result->to.empty();
    // An exception from the caller's callback is logged here and goes no further into the SDK's
    // callback code.
    try {
      complete ? CallIfSet(on_complete, result->to) : CallIfSet(on_fail);
    } catch (const std::exception& error) {
      logger.Debug(complete ? "AppRequest completed but callback got exception: {0}"
                            : "AppRequest failed and callback also got exception: {0}",
                   error.what());
    }
  });
}

}  // namespace duovex::social
