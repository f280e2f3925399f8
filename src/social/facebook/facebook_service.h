/*
 * Declares the Facebook session service and the state its callbacks share. The stored bound flag
 * and log-in type outlive the process, while the profile, the friends and the decided mode live in
 * the object. Initialize comes before Login, and Start has to have provided the CCPA listener by
 * the time a log-in completes. Profile and friends arrive later through events, so their getters
 * can return empty values even when the player is logged in. The score and picture plugins refer
 * back to this object and to the SDK, so they must not be used after it is gone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/social/ifacebook_service.h"
#include "framework/services/abstract_service.h"
#include "platform/facebook/ifacebook_sdk.h"
#include "social/facebook/facebook_consts.h"
#include "social/facebook/picture_implementation.h"
#include "social/facebook/score_implementation.h"
#include "support/lifetime.h"

namespace duovex::social {

// Logs the player in to Facebook and loads their profile and friends. Where tracking is denied it
// uses the limited log-in; that choice is made at construction, and again after each log-out. The
// store and the core compliance service must be registered before it is made.
class FacebookService : public framework::AbstractService, public contracts::IFacebookService {
 public:
  using Permissions = std::vector<std::string>;

  // Both keys name values on players' devices; renaming one would lose the stored state.
  static constexpr char kFacebookBoundKey[] = "facebookBound";
  static constexpr char kFacebookLoginTypeKey[] = "facebookLoginTypeKey";

  explicit FacebookService(std::shared_ptr<platform::IFacebookSdk> sdk,
                           Permissions read_permissions = {}, Permissions publish_permissions = {},
                           bool disable_limited_login = false);

  // Registers the CCPA listener with the same SDK object, unless one is there already.
  void Start() override;

  Event<contracts::FacebookLoginEventArgs>& OnLoggedIn() override { return on_logged_in_; }
  Event<contracts::FacebookLoginErrorEventArgs>& OnLoginFailed() override {
    return on_login_failed_;
  }
  Event<>& OnSelfLoad() override { return on_self_load_; }
  Event<contracts::FacebookErrorEventArgs>& OnSelfLoadFailed() override {
    return on_self_load_failed_;
  }
  Event<>& OnFriendsLoad() override { return on_friends_load_; }
  Event<contracts::FacebookErrorEventArgs>& OnFriendsLoadFailed() override {
    return on_friends_load_failed_;
  }
  Event<>& OnLoggedOut() override { return on_logged_out_; }
  Event<>& OnScoreUpdate() override { return on_score_update_; }
  Event<>& OnInitComplete() override { return on_init_complete_; }

  void Initialize() override;
  void Login(Action success = {},
             std::function<void(contracts::LoginFailureReason)> failure = {}) override;
  void Logout(Action success = {}, Action failure = {}) override;

  // Asks the SDK for a live session, unlike IsBound, which reads what was stored. After a restart
  // a player can be bound without being logged in.
  bool IsLoggedIn() const override { return sdk_->IsLoggedIn(); }
  bool IsLimitedLoginActive() const override;
  bool IsBound() const override { return persistency_service_.GetBool(kFacebookBoundKey); }
  // False while nobody is logged in.
  bool HasPermissions(const std::string& permission) const;

  std::optional<contracts::FBUser> GetMe() const override { return self_; }
  std::optional<contracts::FBUser> GetFriend(const std::string& facebook_user_id) const override;
  std::optional<std::vector<contracts::FBUser>> GetFriends() const override { return friends_; }
  // Only tells listeners that the score changed; it sends nothing to Facebook.
  void UpdateFBScore() override { on_score_update_.emit(*this); }

  std::optional<std::string> GetCurrentAccessToken() const override;
  // Null when the SDK has no token of the kind that the present mode uses.
  std::shared_ptr<const contracts::IFacebookToken> GetCurrentToken() const override;
  std::optional<std::string> GetUserId() const override;

  // Needs a logged-in player with the public profile permission; otherwise it logs a message and
  // requests nothing.
  void RefreshFriends() override;
  void SendAppRequest(const contracts::FacebookAppRequest& request,
                      std::function<void(const std::vector<std::string>&)> on_complete,
                      Action on_fail) override;

  contracts::IFacebookScorePlugin& Score() override { return score_; }
  contracts::IFacebookPicturePlugin& Picture() override { return picture_; }

 private:
  // Casts the stored number without a range check.
  FacebookLoginType StoredLoginType() const;
  void SetLimitedLoginIfNecessary();
  Permissions GetLimitedLoginAwarePermissions(Permissions permissions) const;

  void StartSdk();
  void HandleInitComplete();
  void HandleLoginCompleted();
  void HandleLoginFailed(contracts::LoginFailureReason reason,
                         const std::optional<std::string>& error);
  void ResetInternalLoginStates();
  void LoadSelf();
  void LoadFriends();

  // Must stay above the plugins, whose initializers dereference it, and must not be null.
  std::shared_ptr<platform::IFacebookSdk> sdk_;
  // A reference taken at construction, since the constructor already reads the stored log-in type.
  // The service behind it has to outlive this object.
  contracts::IPersistencyService& persistency_service_;
  // Read from the context once, at construction; a later change there has no effect on this
  // object.
  bool detailed_profile_;
  Permissions read_permissions_;
  Permissions publish_permissions_;
  // The two lists above, less what a limited log-in may not ask for.
  Permissions current_read_permissions_;
  Permissions current_publish_permissions_;
  bool disable_limited_login_;
  // The tracking answer as it was at the last decision. It counts only while the stored log-in
  // type is Undetermined.
  bool requires_limited_login_ = false;
  // Cleared on log-out alone, so a change of the tracking answer during a session does not switch
  // the mode.
  bool login_mode_decided_ = false;

  std::optional<contracts::FBUser> self_;
  // Empty until a first load succeeds, which sets it apart from a loaded list with no friends in
  // it.
  std::optional<std::vector<contracts::FBUser>> friends_;
  ScoreImplementation score_{*this, *sdk_};
  PictureImplementation picture_{*this, *sdk_};

  Event<contracts::FacebookLoginEventArgs> on_logged_in_;
  Event<contracts::FacebookLoginErrorEventArgs> on_login_failed_;
  Event<> on_self_load_;
  Event<contracts::FacebookErrorEventArgs> on_self_load_failed_;
  Event<> on_friends_load_;
  Event<contracts::FacebookErrorEventArgs> on_friends_load_failed_;
  Event<> on_logged_out_;
  Event<> on_score_update_;
  Event<> on_init_complete_;
  // Keep this last: members are destroyed in reverse order, so it goes first, while the fields
  // that guarded callbacks use still exist.
  support::Lifetime lifetime_;
};

}  // namespace duovex::social
